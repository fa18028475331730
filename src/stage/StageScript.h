#pragma once

#include <deque>
#include <map>

#include "stage/DropRule.h"
#include "stage/Registration.h"
#include "stage/STAGE_BASE.h"
#include "stage/Story.h"
#include "stage/TapRule.h"

namespace stage {

/// The words in which a stage's story is written. A script names its clips as members, declares its taps, drops and
/// labels in `_start`, and leaves the frame loop to this class. See docs/stages.md.
class StageScript : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

    /// Unless paused: clips that run aside, `everyFrame`, then the step's own work and the waiting tap. In
    /// `STEP_GAME` the tap comes first.
    void play_loop() final;
    bool hitCheck(const game::ItemMC& item) final;

protected:
    /// Runs first in every frame, under a pop-up too. It must leave `_step` alone.
    virtual void evenWhilePaused() {}
    /// Runs in every frame that is not paused, whatever the step.
    virtual void everyFrame() {}
    /// Runs in every frame of `STEP_GAME`, after the tap.
    virtual void gameFrame() {}

    // Declarations, made in `_start`.

    TapRule& onTap(const Clips& areas, Action action);
    /// Like `onTap`, for a clip that shrinks while it is pressed and then sounds (unless `sound` is "").
    TapRule& onPress(Clip& button, const std::string& sound, Action action);
    /// Drops are tried in the order of their declaration, in `STEP_GAME` only. The area stops taking taps, unless
    /// it is a tap area too.
    DropRule& onDrop(int itemNo, Clip& area, Action action);
    /// Labels that play the sound of their own name or, as "STOP_SE_X" or "SE_X_STOP", stop "SE_X".
    void labelSounds(const Names& labels);
    /// Labels that act as the label `cue` would.
    void labelAliases(const Names& labels, std::string_view cue);
    /// Runs `action` whenever a clip whose labels are read shows `label`.
    void onLabel(const std::string& label, Action action) { labelCues.add(label, std::move(action)); }

    // Steps.

    /// Starts a first play with the opening and a retry without it; both go on to `STEP_GAME`.
    void startWith(const Opening& opening);
    /// Plays `clip` in `step` and reads its labels; on its last frame returns to `STEP_GAME` and runs `then`.
    void playStep(int step, Clip& clip, Action then);
    /// The same with the item bar lowered until the clip ends.
    void playStepWithBarDown(int step, Clip& clip, Action then);
    /// Like `playStep`, for a clip that has already been started.
    void watchStep(int step, Clip& clip, Action then);
    /// Enters `step` and runs `frame` in each of its frames, until something sets another step.
    void runStep(int step, Action frame);
    /// Changes the scene behind `cover`, which fades in and out during `step`, and then returns to `STEP_GAME`.
    void blackOutStep(int step, Clip& cover, Action covered, Action then = {});

    /// Whether the labels of a clip played aside still count once an ending has begun.
    enum class InEndings { HEARD, UNHEARD };
    /// Plays `clip` beside the steps and reads its labels up to its last frame; then runs `then`. A clip that belongs
    /// to the play is `InEndings::UNHEARD`: once an ending has begun it runs on, but its labels set off nothing.
    void playAside(Clip& clip, Action then = {}, InEndings inEndings = InEndings::HEARD);
    /// Plays `refusal` from frame 2 in place of `idle`, which returns when it is over. An ending that starts
    /// meanwhile cuts it short: see `endRefusals`.
    void playRefusal(Clip& idle, Clip& refusal);
    /// Puts away the refusals that still run and shows their idle pictures again, so that what comes next shows what
    /// it would show without them. Every ending does so first, before it hides what it replaces; a step that hides an
    /// idle picture calls it before it does.
    void endRefusals();

    void gotoBad(int badNo, Ending ending);
    void gotoClear(Ending ending);
    /// Requests the result of the ending that was started.
    void finish();

    // Clips.

    using DisplayObject::hide, DisplayObject::show;
    static void show(const Clips& clips);
    static void hide(const Clips& clips);
    static void disableTap(const Clips& clips);
    static void enableTap(const Clips& clips);
    /// Shows the clip and plays its own timeline from there.
    static void playFrom(Clip& clip, int frame);
    static void playFrom(Clip& clip, std::string_view label);
    /// Shows the clip stopped on `frame`.
    static void showFrame(Clip& clip, int frame);
    /// The same while its nested clips play on, so that a figure goes on breathing.
    static void holdFrame(Clip& clip, int frame);
    /// Hides the clip, stopped on its first frame and ready to be played again.
    static void putAway(Clip& clip);
    /// Half transparent and deaf to taps, or back to normal.
    static void setDimmed(Clip& control, bool dimmed);
    /// Acts on the label of the clip's current frame.
    void hear(const Clip& clip) { soundControler(clip.currentLabel()); }

    // The game around the stage.

    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopSounds(const Names& names);
    void playBGM(const std::string& name);
    void playFadeBGM(const std::string& name);
    void stopBGM();
    void stopFadeBGM();
    /// So many seconds, in frames.
    int seconds(double count) const;
    bool isRetry() const;
    /// How far the player had come before a retry; 0 on a play started from the select screen.
    int checkpoint() const;
    void setCheckpoint(int checkpoint);
    /// Earns one of this stage's stickers in mid-play; earning it again changes nothing.
    void awardSticker(int slot);
    /// Moves the stage so that the area whose left edge is at `left` fills the screen. The fade moves along with it.
    void showAreaAt(double left);
    void hideArrows();
    void setStartBtnShown(bool shown);

private:
    struct Aside {
        Clip* clip;
        /// Whether its labels are read, and whether in endings too.
        bool isHeard;
        InEndings inEndings;
        Action then;
    };

    /// A refusal under way, in place of its idle picture.
    struct Refusal {
        Clip* idle;
        Clip* clip;
    };

    void runAside(Aside aside);
    void dropAside(const Clip& clip);
    void advanceAsides();
    /// Puts the refusal away and its idle picture back.
    void endRefusal(const Clip& refusal);
    void applyTap(int tapNo, int step);
    /// Answers the pointer handler that stores this tap.
    Action addTapRule(const Clips& areas, Action action);

    void startEnding(std::string tag, int step, int afterStep, Ending ending);
    void watchEnding(const Ending& ending, int afterStep);
    void startAfterScene(const AfterScene& scene, int step);
    void meetFade(const AfterScene& scene, game::FadeMode mode);
    void concludeEnding();

    /// A tap's number in `btnFlg` is its rule's place here, from 1.
    std::deque<TapRule> taps_;
    std::deque<DropRule> drops_;
    std::map<int, Action> stepFrames_;
    std::vector<Aside> asides_;
    std::vector<Refusal> refusals_;
    std::string endingTag_;
    std::optional<Ending> ending_;
};

}  // namespace stage
