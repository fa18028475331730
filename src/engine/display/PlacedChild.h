#pragma once

#include <span>

#include "engine/art/Symbol.h"

namespace engine {

class Clip;
class DisplayObject;
class Graphic;
class Puppet;

/// The display object that a placement has become in one clip, kept in step with that clip's playhead.
class PlacedChild {
public:
    explicit PlacedChild(const Placement& placement);

    const std::shared_ptr<DisplayObject>& object() const { return object_; }
    bool removedItself() const;

    /// Seats the object on its carrier, once all the siblings exist.
    void mount(std::span<const PlacedChild> siblings);
    /// Shows the parent's `frame`; coming into the placement's frames starts the object afresh.
    void showFrame(int frame);
    /// Makes the next `showFrame` start the object afresh.
    void leave();

private:
    void create(const Placement::Picture& picture);
    void create(const Placement::Nested& nested);
    void create(const Placement::Actor& actor);
    void create(const Placement::Text& text);
    void create(const Placement::MotionDriver& driver);

    void start(int frame);
    /// Writes the keyed properties, or all of them.
    void writeTracks(int frame, bool all);
    void driveContent(int frame);

    const Placement* placement_;
    std::shared_ptr<DisplayObject> object_;
    Clip* clip_ = nullptr;
    Graphic* graphic_ = nullptr;
    Puppet* puppet_ = nullptr;
    /// Just built, so there is nothing to undo when it is started.
    bool untouched_ = true;
};

}  // namespace engine
