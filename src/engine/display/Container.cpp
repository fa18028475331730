/*
 * Holds the child list and keeps it in step with each child's parent link. Children enter through
 * addChildAt, which first takes them from their old parent, and the link is cleared whenever they
 * leave. Lookup by name, measuring and drawing all walk this list.
 */
#include "engine/display/Container.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/art/ArtError.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

/// A child of that name wins over one that lies inside an unnamed container.
DisplayObject* findNamed(const Container& container, std::string_view name) {
    for (const auto& child : container.children()) {
        if (child->name() == name) return child.get();
    }
    for (const auto& child : container.children()) {
        // A named container is not searched; what lies in it is reached by a dotted path.
        const auto* group = child->name().empty() ? dynamic_cast<const Container*>(child.get()) : nullptr;
        if (DisplayObject* found = group ? findNamed(*group, name) : nullptr) return found;
    }
    return nullptr;
}

// Builds the names from the root down: an unnamed child of "door" in "hall" gives
// "hall.door.(unnamed)".
std::string chainOfNames(const DisplayObject& object) {
    const std::string name = object.name().empty() ? "(unnamed)" : object.name();
    return object.parent() ? chainOfNames(*object.parent()) + '.' + name : name;
}

}  // namespace

Container::~Container() {
    // Children may have other owners and outlive the container, so their parent links must be
    // cleared.
    removeChildren();
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument(fmt::format("{} was given a null child", chainOfNames(*this)));
    // Checked before anything changes, so a refused child stays where it was. A ring of parents
    // would make the recursive walks endless.
    for (const DisplayObject* above = this; above; above = above->parent_) {
        if (above == child.get()) {
            throw std::invalid_argument(fmt::format("{} cannot be put inside itself", chainOfNames(*child)));
        }
    }
    // Removal comes first, so the index counts without the child: in A, B, C, moving A to 2 gives
    // B, C, A. The clamp below uses the shortened list too.
    child->removeFromParent();
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Container::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0) return;
    // The child dies last, as its destructor may come back to this container.
    const auto removed = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    removed->parent_ = nullptr;
}

void Container::removeChildren() {
    // The list is emptied before any child can die, so a destructor that comes back here finds no
    // children.
    const Children removed = std::exchange(children_, {});
    for (const auto& child : removed) {
        child->parent_ = nullptr;
    }
}

int Container::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& held) { return held.get() == &child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::setChildIndex(DisplayObject& child, int index) {
    // The pointer is copied into the call, which keeps the child alive while it is out of the
    // list.
    if (const int current = childIndex(child); current >= 0) addChildAt(children_[current], index);
}

bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

DisplayObject* Container::find(std::string_view path) const {
    const auto dot = path.find('.');
    // For "door.knob" this finds "door" and then looks for "knob" inside it. An empty part, as in
    // "door.", gives null.
    const std::string_view name = path.substr(0, dot);
    DisplayObject* found = name.empty() ? nullptr : findNamed(*this, name);
    if (dot == std::string_view::npos) return found;
    const auto* container = dynamic_cast<const Container*>(found);
    return container ? container->find(path.substr(dot + 1)) : nullptr;
}

TextField& Container::textField(std::string_view path) const {
    return child<TextField>(path);
}

Subscription Container::onPointer(PointerHandler handler) {
    return pointerHandlers_.add(std::move(handler));
}

Rect Container::measure(const Matrix& transform) const {
    Rect box;
    for (const auto& child : children_) {
        // Presence is the one test here, whereas draw also asks for visibility and alpha.
        if (!child->isPresent()) continue;
        const Matrix placed = transform * child->matrix();
        const VisualPtr& mask = child->effects().mask;
        const Rect content = child->measure(placed);
        // A masked child counts only where its content overlaps the mask's bounds, both taken
        // through the same matrix.
        box = box.united(mask ? content.intersected(placed.apply(mask->bounds())) : content);
    }
    return box;
}

bool Container::covers(Point) const {
    // A container has no surface of its own, even though measure gives it a box.
    return false;
}

void Container::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& child : children_) {
        child->draw(list, state);
    }
}

void Container::throwMissing(std::string_view path) const {
    // The instance is looked up again just to choose the message: if it is found, it was the cast
    // in child that failed.
    throw MissingInstance(find(path) ? fmt::format("\"{}\" in {} is of another kind", path, chainOfNames(*this))
                                     : fmt::format("no instance \"{}\" in {}", path, chainOfNames(*this)));
}

}  // namespace engine
