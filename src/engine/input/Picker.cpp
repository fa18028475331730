#include "engine/input/Picker.h"

#include <ranges>

#include "engine/display/Container.h"

namespace engine {
namespace {

/// Whom the content at some place in the tree would give a tap to.
struct Claim {
    /// The nearest container that is switched on.
    Container* taker = nullptr;
    /// Whether the content is the taker's own rather than that of a switched-off descendant.
    bool direct = false;
    /// An ancestor has its children switched off, so the switches below it do not matter.
    bool settled = false;

    Claim within(Container& container) const {
        if (settled) return *this;
        const bool enabled = container.tapEnabled();
        return {enabled ? &container : taker, enabled, !container.childrenTapEnabled()};
    }
};

class Search {
public:
    /// Answers whether the search is over.
    bool visit(DisplayObject& object, Point inParent, Claim claim) {
        if (!object.visible() || !object.isPresent()) return false;
        const auto toLocal = object.matrix().inverted();
        if (!toLocal) return false;
        const Point local = toLocal->apply(inParent);
        if (const auto& mask = object.effects().mask; mask && !mask->covers(local)) return false;

        if (auto* container = dynamic_cast<Container*>(&object)) {
            claim = claim.within(*container);
            for (const auto& child : container->children() | std::views::reverse) {
                if (visit(*child, local, claim)) return true;
            }
        }
        const bool wouldCount = claim.direct || (claim.taker && !best_.target);
        if (!wouldCount || !object.covers(local)) return false;
        best_ = {claim.taker, &object};
        return claim.direct;
    }

    const Pick& best() const { return best_; }

private:
    Pick best_;
};

}  // namespace

Pick pick(Container& root, Point point) {
    Search search;
    search.visit(root, point, {});
    return search.best();
}

}  // namespace engine
