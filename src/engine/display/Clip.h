#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/display/Container.h"

namespace engine {

class PlacedChild;
class Playheads;
struct FrameAction;
struct Symbol;

/// An instance of a symbol of the art library: a container with a timeline. Frames count from 1.
///
/// A class bound to a symbol derives from this one. Its children are built and its first frame's actions have run
/// before the class's own members are initialised, so those can be references: `Clip& door = clip("door");`.
/// A clip owns its placed children for as long as it lives, even those that code has removed or moved elsewhere.
class Clip : public Container {
public:
    /// An empty clip of one frame.
    Clip();
    /// Throws `ArtError` when the running library has no such symbol or cannot read it.
    explicit Clip(std::string_view symbolName);
    explicit Clip(std::shared_ptr<const Symbol> symbol);
    ~Clip() override;

    const Symbol& symbol() const { return *symbol_; }
    const std::string& symbolName() const;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isOnLastFrame() const { return frame_ == totalFrames(); }
    /// The label of this very frame, or "".
    const std::string& currentLabel() const;
    std::optional<int> frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// A goto runs the target frame's actions at once, unless the clip is already there. Numbers are clamped; an
    /// unknown label is reported and does nothing.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label) { jump(label, true); }
    void gotoAndStop(std::string_view label) { jump(label, false); }

    /// Runs `script` each time the clip enters `frame`, after that frame's own actions. It replaces an earlier one.
    void addFrameScript(int frame, std::function<void()> script) { frameScripts_[frame] = std::move(script); }

    /// Play or stop `root` and every clip nested in it, each where it stands.
    static void playAll(Container& root);
    static void stopAll(Container& root);

private:
    friend class PlacedChild;
    friend class Playheads;

    /// Called when the playhead has moved on by itself, and when the parent has started the clip afresh.
    virtual void onAdvanced() {}
    virtual void onRestarted() {}

    bool isRunning() const;
    void advance();
    void restart();
    /// Plays the clip and all in it from frame 1 up to `frame`, as if that time had passed.
    void fastForward(int frame);
    void jump(int frame, bool playing);
    void jump(std::string_view label, bool playing);
    void enter(int frame);
    bool hasActions() const;
    void runActions();
    void perform(const FrameAction& action);

    std::shared_ptr<const Symbol> symbol_;
    std::map<int, std::function<void()>> frameScripts_;
    std::vector<PlacedChild> placed_;
    int frame_ = 1;
    bool playing_ = true;
    /// The parent sets this clip's frame, so it never advances by itself.
    bool held_ = false;
    /// Its first frame's actions removed it before it had a parent.
    bool removedItself_ = false;
    /// Counts the playhead's moves, so that actions waiting for a frame that it has left are dropped.
    std::uint32_t moves_ = 0;
    int chainedGotos_ = 0;
    Playheads* playheads_ = nullptr;
    std::size_t playheadIndex_ = 0;
};

}  // namespace engine
