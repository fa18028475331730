#include "menu/LazyPicture.h"

#include "engine/Runtime.h"
#include "engine/display/BitmapData.h"

namespace menu {

void LazyPicture::fill(engine::Container& holder, Source source) {
    holder.removeChildren();
    holder.emplaceChild<LazyPicture>(std::move(source));
}

void LazyPicture::fill(engine::Container& holder, Picture picture) {
    fill(holder, Source([picture = std::move(picture)] { return picture; }));
}

bool LazyPicture::prepareNext(engine::Container& page) {
    for (const auto& child : page.children()) {
        if (auto* container = dynamic_cast<engine::Container*>(child.get()); container && prepareNext(*container))
            return true;
        auto* lazy = dynamic_cast<LazyPicture*>(child.get());
        if (!lazy || std::exchange(lazy->prepared_, true)) continue;
        // One that a frame has fetched already, such as those of a page turned to from afar, costs next to nothing.
        const bool fetched = !lazy->source_;
        if (const Picture& picture = lazy->picture()) {
            lazy->prefetch_ =
                engine::Runtime::current().prefetch(picture->visual(), lazy->globalMatrix().largestScale());
        }
        if (!fetched) return true;
    }
    return false;
}

const LazyPicture::Picture& LazyPicture::picture() const {
    // Guarded, because this runs while the screen is drawn, where broken art must not end the game.
    if (const Source source = std::exchange(source_, nullptr))
        engine::Runtime::current().guard([&] { picture_ = source(); });
    return picture_;
}

engine::Point LazyPicture::corner() const {
    return {-picture()->width() / 2.0, -picture()->height() / 2.0};
}

engine::Rect LazyPicture::measure(const engine::Matrix& transform) const {
    if (!picture()) return {};
    return transform.apply(engine::Rect{corner().x, corner().y, -2 * corner().x, -2 * corner().y});
}

void LazyPicture::drawContent(engine::DrawList& list, const engine::DrawState& state) const {
    if (!picture()) return;
    const engine::Matrix placed = state.matrix * engine::Matrix::translation(corner().x, corner().y);
    list.emplace_back(engine::DrawVisual{picture()->visual(), {placed, state.color}});
}

}  // namespace menu
