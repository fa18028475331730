#pragma once

#include <functional>

#include "engine/art/Performance.h"
#include "engine/art/Tracks.h"

namespace engine {

/// Plays a rig's placement through, key by key, and writes down the `Performance`.
class PerformanceReader {
public:
    /// Tells the keys that somebody else reads, such as `at`, from mistakes.
    using KeyFilter = std::function<bool(std::string_view)>;

    struct Emote {
        Node name;
        FrameRange frames;
    };

    /// `tracks` say where the rig stands, for hands that reach for a point of the scene.
    PerformanceReader(std::shared_ptr<const Rig> rig, std::shared_ptr<Catalog> catalog, const Node& placement,
                      const Tracks& tracks, int length);

    /// The placement itself comes first, as a key on frame 1; then its keys in order.
    void read(const Key& key, const KeyFilter& isForeign);

    std::shared_ptr<const Performance> finish();
    const std::vector<Emote>& emotes() const { return emotes_; }

private:
    /// All that the keys so far have asked for.
    struct State {
        std::vector<std::string> face, costume, pose;
        /// What was set by hand, over the presets.
        Preset manual;
    };
    struct Presets {
        Preset view, costume, pose, face;
    };

    void turnTo(const Key& key);
    void choosePresets(const Key& key);
    void forgetManualVariables(const Rig::Named<Preset>& table);
    void setByHand(const Key& key, const KeyFilter& isForeign);
    void readCues(const Key& key);
    void addFolder(const Node& node);

    Presets presets() const;
    Performance::Look look() const;
    Stance stance(const Stance& previous) const;
    void addMove(const Key& key);
    void addLook(const Key& key);
    bool isDrawn(int variable, const Performance::Look& look) const;

    const Rig& rig_;
    const Tracks& tracks_;
    int length_;
    Performance performance_;
    State state_;
    /// A swing into a pose begins no earlier than this frame, on which the key before it must be seen as written.
    int settledFrame_ = 1;
    std::vector<Emote> emotes_;
    /// The cues that run until the next single-frame key of their kind.
    std::vector<std::size_t> openMotions_, openEmotes_;
};

}  // namespace engine
