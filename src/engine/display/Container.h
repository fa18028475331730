#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/HandlerList.h"
#include "engine/display/DisplayObject.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Clip;
class TextField;

/// A display object that holds others, back to front, and can be the target of pointer events.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;
    using PointerHandler = std::function<void(const PointerEvent&)>;

    ~Container() override;

    const Children& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Puts `child` on top, taking it from wherever it was.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChild(DisplayObject& child) { addChild(child.shared_from_this()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Makes a `T` and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> emplaceChild(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }
    /// Does nothing when `child` is not here.
    void removeChild(DisplayObject& child);
    void removeChildren();
    /// -1 when `child` is not here.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    /// Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// The descendant at `path`, instance names joined by dots, or null. Unnamed containers are looked through.
    DisplayObject* find(std::string_view path) const;
    /// Like `find`, but the instance must exist and be a `T`; otherwise throws `MissingInstance`.
    template <class T>
    T& child(std::string_view path) const {
        if (auto* found = dynamic_cast<T*>(find(path))) return *found;
        throwMissing(path);
    }
    Clip& clip(std::string_view path) const;
    TextField& textField(std::string_view path) const;

    /// The two tap switches: whether this container, and whether its descendants, can be a pointer's target.
    bool tapEnabled() const { return tapEnabled_; }
    bool childrenTapEnabled() const { return childrenTapEnabled_; }
    void setTapEnabled(bool enabled) { tapEnabled_ = enabled; }
    void setChildrenTapEnabled(bool enabled) { childrenTapEnabled_ = enabled; }

    /// `handler` gets this container's roll-outs, and the presses, releases and clicks on it or bubbling through it.
    Subscription onPointer(PointerHandler handler);

    Rect measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    friend class PointerRouter;

    [[noreturn]] void throwMissing(std::string_view path) const;

    Children children_;
    HandlerList<const PointerEvent&> pointerHandlers_;
    bool tapEnabled_ = true;
    bool childrenTapEnabled_ = true;
};

}  // namespace engine
