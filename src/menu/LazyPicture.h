#pragma once

#include <functional>

#include "engine/display/Container.h"

namespace engine {
class BitmapData;
}

namespace menu {

/// A picture centred on its origin that is fetched only when it is first needed. The select screen and the album hold
/// some three hundred between them, of which a page shows twenty.
class LazyPicture final : public engine::DisplayObject {
public:
    using Picture = std::shared_ptr<const engine::BitmapData>;
    /// May answer null, which shows nothing.
    using Source = std::function<Picture()>;

    explicit LazyPicture(Source source) : source_(std::move(source)) {}

    /// Makes the picture all that `holder` holds.
    static void fill(engine::Container& holder, Source source);
    static void fill(engine::Container& holder, Picture picture);
    /// Fetches one more picture of `page`, and has it and those that were fetched already rasterised in the background.
    /// False when none is left.
    static bool prepareNext(engine::Container& page);

    engine::Rect measure(const engine::Matrix& transform) const override;
    bool covers(engine::Point local) const override { return measure({}).contains(local); }
    void drawContent(engine::DrawList& list, const engine::DrawState& state) const override;

private:
    const Picture& picture() const;
    engine::Point corner() const;

    /// Empty once it has been asked.
    mutable Source source_;
    mutable Picture picture_;
    bool prepared_ = false;
    engine::Subscription prefetch_;
};

}  // namespace menu
