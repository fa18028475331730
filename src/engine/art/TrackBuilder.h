#pragma once

#include <functional>
#include <map>

#include "engine/art/Timing.h"
#include "engine/art/Tracks.h"

namespace engine {

/// Turns a placement's starting values and keys into `Tracks`.
class TrackBuilder {
public:
    /// What keys can choose from in the thing that is placed.
    struct Content {
        /// The frames that a `frame` may name.
        int length = 1;
        /// Answers the number by which the DRAWING track knows the drawing that a `draw` names.
        std::function<int(const Node& name)> drawingIndex;
    };

    /// `presence` holds the frames in which the placement exists, for its `enter` and `leave`.
    static Tracks build(const Node& placement, const std::vector<Key>& keys, int length,
                        const std::vector<FrameRange>& presence, const Content& content);

    /// Whether `name` is a property that can be given to a placement and keyed.
    static bool isProperty(std::string_view name);
    /// Whether `name` only says how a key gets there.
    static bool isKeyOption(std::string_view name);

private:
    using Property = Tracks::Property;

    TrackBuilder(int length, int contentLength) : length_(length), contentLength_(contentLength) {}

    void start(const Node& placement);
    void glide(const Key& key);
    void glide(const Key& key, Property property, double target);
    void decorate(const Key& key);
    void mirror(const Node& placement, const std::vector<Key>& keys);
    void flourish(const Node& style, const FrameRange& frames, bool entering);

    /// The property's value on each frame; asking makes it keyed.
    std::vector<double>& track(Property property);
    void holdFrom(int frame, Property property, double value);
    void addOver(const FrameRange& frames, Property property, const std::function<double(int frame)>& offset);

    int length_;
    int contentLength_;
    Tracks tracks_;
    /// What waves, hops and shakes add. Kept apart so that later keys glide from the plain values.
    std::map<Property, std::vector<double>> offsets_;
};

}  // namespace engine
