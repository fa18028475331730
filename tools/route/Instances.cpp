/*
 * Finds clips in the display tree by test or by dotted path, and explains why one cannot be
 * tapped. `findPath` resolves one name at a time through `findClip`.
 */
#include "Instances.h"

#include <deque>

#include "engine/Runtime.h"

namespace route {
namespace {

std::string pathOf(const engine::DisplayObject* object) {
    std::string path;
    for (; object; object = object->parent()) {
        // Names are put in front while climbing, and unnamed objects are skipped: an unnamed child
        // of `b` in `a` gives "a.b". Null gives "something unnamed".
        if (!object->name().empty()) path = object->name() + (path.empty() ? "" : ".") + path;
    }
    return path.empty() ? "something unnamed" : path;
}

}  // namespace

engine::Clip* findClip(const engine::Container& root, const std::function<bool(engine::Clip&)>& isWanted) {
    for (std::deque<const engine::Container*> open{&root}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children()) {
            auto* container = dynamic_cast<engine::Container*>(child.get());
            if (!container) continue;
            // `root` itself is not tested. A test that returns false throughout turns the search
            // into a visit of all clips below it.
            if (auto* clip = dynamic_cast<engine::Clip*>(container); clip && isWanted(*clip)) return clip;
            open.push_back(container);
        }
    }
    return nullptr;
}

engine::Clip* findPath(const engine::Container& root, std::string_view path) {
    const std::size_t dot = path.find('.');
    engine::Clip* first =
        findClip(root, [name = path.substr(0, dot)](engine::Clip& clip) { return clip.name() == name; });
    // There is no going back: for "a.b" the first `a` decides, even if a later `a` holds the `b`.
    return first && dot != path.npos ? findPath(*first, path.substr(dot + 1)) : first;
}

std::string whyNotTappable(const engine::Runtime& runtime, const engine::Container& target) {
    if (!target.isShown()) return "it is hidden";
    const engine::Rect box = target.globalBounds().intersected(SCREEN);
    if (box.isEmpty()) return "it is off the screen";
    // This is the centre of the part on the screen, which differs from the object's own when an
    // edge cuts it.
    return "a tap on its centre goes to " + pathOf(runtime.pick(box.centre()));
}

}  // namespace route
