#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/art/Timing.h"
#include "engine/art/Tracks.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Performance;
struct Symbol;

/// A step that runs each time a clip enters a frame.
struct FrameAction {
    enum class Verb { STOP, PLAY, HIDE, SHOW, REMOVE, GOTO_AND_STOP, GOTO_AND_PLAY };

    Verb verb = Verb::STOP;
    /// The child that it acts on; "" for the clip itself.
    std::string child;
    int targetFrame = 1;
};

/// One child of a symbol.
struct Placement {
    /// Drawings or a figure; the DRAWING track picks one. Null shows nothing.
    struct Picture {
        std::vector<VisualPtr> visuals;
        /// A tap or drop area: hit and measured, never drawn.
        bool isArea = false;
    };
    struct Nested {
        std::shared_ptr<const Symbol> symbol;
        int startFrame = 1;
        /// A group: it is always on its parent's frame.
        bool followsParent = false;
    };
    struct Actor {
        std::shared_ptr<const Performance> performance;
    };
    struct Text {
        Rect box;
        TextStyle style;
        std::string text;
        /// Set for an editable field.
        std::optional<int> maxChars;
    };
    /// A clip that runs a motion of the carrier while it plays.
    struct MotionDriver {
        std::string motion;
    };
    using Content = std::variant<Picture, Nested, Actor, Text, MotionDriver>;
    /// The sibling that this placement rides on.
    struct Carrier {
        std::size_t placement = 0;
        std::optional<int> bone;
        bool upright = false;
    };

    bool isPresent(int frame) const {
        for (const FrameRange& range : presence) {
            if (range.contains(frame)) return true;
        }
        return false;
    }

    std::string name;
    Content content = Picture{};
    std::vector<FrameRange> presence;
    Tracks tracks;
    Effects effects;
    std::optional<Carrier> carrier;
    bool hidden = false;
    bool takesTaps = true;
};

/// A timeline as the art defines it. It never changes, and all its clips share it.
struct Symbol {
    std::string name;
    int frames = 1;
    std::map<int, std::string> labels;
    std::map<int, std::vector<FrameAction>> actions;
    /// Back to front.
    std::vector<Placement> placements;
    /// The size of its still picture, if it has one.
    std::optional<Point> pictureSize;

    /// The first frame with this label.
    std::optional<int> frameOf(std::string_view label) const {
        for (const auto& [frame, text] : labels) {
            if (text == label) return frame;
        }
        return std::nullopt;
    }
};

}  // namespace engine
