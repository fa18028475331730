/*
 * Runs a stage's story from the rules and closures that its script declares. A pointer handler
 * leaves a tap's number in btnFlg and play_loop takes it up; drops come in through hitCheck. Work
 * that spans frames sits in stepFrames_ under its step number and ends by setting another _step,
 * while the asides run beside whatever step is current. An ending goes from its clip through a
 * wait to an optional after-scene under the fade, and then to finish or the script's substitute.
 * These stages read ending_, so it must stay in place until the result.
 */
#include "stage/StageScript.h"

#include <algorithm>
#include <utility>

#include "engine/art/ArtError.h"
#include "game/ItemMC.h"
#include "progress/Pro.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/McUtil.h"

namespace stage {
namespace {

constexpr double DIMMED_ALPHA = 0.5;
constexpr double BLACK_OUT_SPEED = 0.05;

}  // namespace

namespace McUtil = tarnkit::McUtil;

void StageScript::play_loop() {
    STAGE_BASE::play_loop();
    // Taken before the pause test, so a tap that meets a paused frame is lost instead of going off
    // later.
    const int tapNo = std::exchange(btnFlg, 0);
    evenWhilePaused();
    if (_step == STEP_STOP) return;
    advanceAsides();
    everyFrame();

    // Read after the asides and everyFrame, since either may have changed the step.
    const int step = _step;
    if (step == STEP_GAME) {
        applyTap(tapNo, step);
        gameFrame();
    } else if (const auto frame = stepFrames_.find(step); frame != stepFrames_.end()) {
        Action(frame->second)();  // A copy: the step may replace its own work.
        // When the step has just moved on, the tap is dropped, so that it does not act on a scene
        // the player had not seen.
        if (_step == step) applyTap(tapNo, step);
    }
}

void StageScript::applyTap(int tapNo, int step) {
    // Numbers start at 1 because 0 means no tap: number 3 is taps_[2].
    if (tapNo > 0) taps_[tapNo - 1].apply(step, tileNowNo);
}

bool StageScript::hitCheck(const game::ItemMC& item) {
    if (_step != STEP_GAME) return false;
    // The first rule that decides has the last word. If its apply answers false, later rules are
    // not tried and the item goes back.
    const auto rule = std::ranges::find_if(
        drops_, [&](const DropRule& drop) { return drop.decides(item.itemNo(), item.position(), tileNowNo); });
    return rule != drops_.end() && rule->apply();
}

Action StageScript::addTapRule(const Clips& areas, Action action) {
    taps_.emplace_back(areas, std::move(action));
    enableTap(areas);
    // The size after the insertion is the new rule's number. Of two taps before the same frame,
    // the later one wins.
    return [this, tapNo = static_cast<int>(taps_.size())] { btnFlg = tapNo; };
}

TapRule& StageScript::onTap(const Clips& areas, Action action) {
    const auto handler = addTapRule(areas, std::move(action));
    for (Clip& area : areas) {
        main.myClickManager->addEventListener(area, handler);
    }
    // The script refines the rule through this reference, which a deque keeps valid while more
    // rules are added at its end.
    return taps_.back();
}

TapRule& StageScript::onPress(Clip& button, const std::string& sound, Action action) {
    main.buttonManager->addEventListenerDownUp(button, addTapRule({button}, std::move(action)),
                                               shell::ButtonManager::PRESS_SCALE);
    main.buttonManager->changeSoundEfect(button, sound);
    return taps_.back();
}

DropRule& StageScript::onDrop(int itemNo, Clip& area, Action action) {
    // A tap rule declared later for this area turns its taps on again, so either order of
    // declaration works.
    if (std::ranges::none_of(taps_, [&](const TapRule& tap) { return tap.hasArea(area); })) disableTap({area});
    return drops_.emplace_back(itemNo, area, std::move(action));
}

void StageScript::labelSounds(const Names& labels) {
    for (const std::string& label : labels) {
        labelCues.addSound(label, label);
    }
}

void StageScript::labelAliases(const Names& labels, std::string_view cue) {
    for (const std::string& label : labels) {
        labelCues.addSound(label, cue);
    }
}

void StageScript::startWith(const Opening& opening) {
    // Captures a copy of the opening, since the delay and the step use it after startWith has
    // returned.
    const auto setDefault = [this, opening] {
        opening.clip.hide();
        show(opening.replaces);
        _step = STEP_GAME;
        runIfSet(opening.setDefault);
    };
    if (isRetry()) return setDefault();

    hide(opening.replaces);
    opening.clip.show();
    runIfSet(opening.onShow);
    setDelay(opening.wait, [this, opening, setDefault] {
        playStep(STEP_OP, opening.clip, setDefault);
        runIfSet(opening.onPlay);
    });
}

void StageScript::playStep(int step, Clip& clip, Action then) {
    playAnimationAll({clip});
    watchStep(step, clip, std::move(then));
}

void StageScript::playStepWithBarDown(int step, Clip& clip, Action then) {
    closeFooter();
    playStep(step, clip, [this, then = std::move(then)] {
        showFooter();
        runIfSet(then);
    });
}

void StageScript::watchStep(int step, Clip& clip, Action then) {
    runStep(step, [this, &clip, then = std::move(then)] {
        // Read before the end is tested, so a label on the last frame still counts.
        hear(clip);
        if (!isFinishedAnimation(clip)) return;
        // The step changes before the callback, so that the callback can enter the next step
        // without having it overwritten.
        _step = STEP_GAME;
        runIfSet(then);
    });
}

void StageScript::runStep(int step, Action frame) {
    _step = step;
    // Replaces earlier work under this number. The work stays stored when the step ends, so
    // setting _step to the number again would run it once more.
    stepFrames_[step] = std::move(frame);
}

// At 0.05 a frame, each way takes about 20 frames. Repeated sums of 0.05 need not meet 1 or 0
// exactly; the clamp makes the last one land there, which the comparison with the level relies on.
void StageScript::blackOutStep(int step, Clip& cover, Action covered, Action then) {
    const auto reaches = [&cover](double level, double change) {
        const double next = cover.alpha() + change;
        cover.setAlpha(std::clamp(next, 0.0, 1.0));
        return cover.alpha() == level;
    };
    const auto uncover = [this, &cover, reaches, then] {
        if (!reaches(0, -BLACK_OUT_SPEED)) return;
        cover.hide();
        _step = STEP_GAME;
        runIfSet(then);
    };
    cover.setAlpha(0);
    cover.show();
    runStep(step, [this, step, reaches, covered, uncover] {
        if (!reaches(1, BLACK_OUT_SPEED)) return;
        runIfSet(covered);
        // Enters the step again, so a step set by covered does not last. Uncovering begins in the
        // next frame.
        runStep(step, uncover);
    });
}

void StageScript::playAside(Clip& clip, Action then, InEndings inEndings) {
    playAnimationAll({clip});
    runAside({&clip, true, inEndings, std::move(then)});
}

void StageScript::playRefusal(Clip& idle, Clip& refusal) {
    idle.hide();
    playFrom(refusal, 2);
    // A refusal repeated while it runs starts its clip over but keeps its one entry, and with it
    // the idle picture to bring back.
    if (std::ranges::none_of(refusals_, [&](const Refusal& running) { return running.clip == &refusal; })) {
        refusals_.push_back({&idle, &refusal});
    }
    runAside({&refusal, false, InEndings::UNHEARD, [this, &refusal] { endRefusal(refusal); }});
}

void StageScript::endRefusals() {
    // Walks a copy, since endRefusal erases from the list.
    for (const Refusal& refusal : std::vector(refusals_)) {
        endRefusal(*refusal.clip);
    }
}

void StageScript::endRefusal(const Clip& refusal) {
    const auto running = std::ranges::find(refusals_, &refusal, &Refusal::clip);
    if (running == refusals_.end()) return;
    const Refusal ended = *running;
    refusals_.erase(running);
    // When an ending cuts the refusal short its aside is still listed; when the clip ran out,
    // advanceAsides has already dropped it.
    dropAside(*ended.clip);
    resetSymbol({*ended.clip});
    ended.idle->show();
}

void StageScript::runAside(Aside aside) {
    // A clip has one aside at most: starting it again discards the former one, whose callback then
    // does not run.
    dropAside(*aside.clip);
    asides_.push_back(std::move(aside));
}

void StageScript::dropAside(const Clip& clip) {
    std::erase_if(asides_, [&](const Aside& running) { return running.clip == &clip; });
}

void StageScript::advanceAsides() {
    // Walks a copy, as labels and callbacks may start or drop asides. One started here is first
    // looked at in the next frame.
    for (const Aside& aside : std::vector(asides_)) {
        const bool isHeard = aside.isHeard && (aside.inEndings == InEndings::HEARD || !ending_);
        if (isHeard && aside.clip->visible()) hear(*aside.clip);
        if (!isFinishedAnimation(*aside.clip)) continue;
        // Dropped before the callback, which may play the same clip aside again; the other order
        // would drop the new entry.
        dropAside(*aside.clip);
        runIfSet(aside.then);
    }
}

void StageScript::gotoBad(int badNo, Ending ending) {
    startEnding("BAD" + std::to_string(badNo), STEP_BAD, STEP_BAD_RESULT, std::move(ending));
}

void StageScript::gotoClear(Ending ending) {
    startEnding("CLEAR1", STEP_CLEAR, STEP_CLEAR_RESULT, std::move(ending));
}

void StageScript::startEnding(std::string tag, int step, int afterStep, Ending ending) {
    if (!ending.sound.empty()) playSE(ending.sound);
    // Brings idle pictures back before the ending hides its list; done later, it would show one
    // that the ending had hidden.
    endRefusals();
    hide(ending.hide);
    playAnimationAll(ending.play);
    // Without a clip to watch, the first one played decides the end. The play list must then not
    // be empty, or at() throws.
    if (!ending.watch) ending.watch = &ending.play.at(0).get();
    endingTag_ = std::move(tag);
    ending_.emplace(std::move(ending));
    runStep(step, [this, afterStep] { watchEnding(*ending_, afterStep); });
}

void StageScript::watchEnding(const Ending& ending, int afterStep) {
    Clip& endTarget = *ending.watch;
    hear(endTarget);
    for (const Clip& companion : ending.hear) {
        if (isPlayingAnimation(companion)) hear(companion);
    }
    // Without a label to wait for, the clip ends on its last frame and is stopped; with one, it
    // ends on the labelled frame and is not stopped here.
    if (!(ending.until.empty() ? isFinishedAnimation(endTarget) : isMachFrame(endTarget, ending.until))) return;
    // The delay leaves the ending's step, so no labels are read here during the wait. The captured
    // reference stays good because it names ending_, not a local.
    setDelay(ending.wait, [this, &ending, afterStep] {
        ending.after ? startAfterScene(*ending.after, afterStep) : concludeEnding();
    });
}

void StageScript::startAfterScene(const AfterScene& scene, int step) {
    if (!fadeMng) throw engine::MissingInstance(symbolName() + " has an after-scene but no instance \"fade\"");
    runIfSet(scene.onFade);
    fadeMng->fadeStart();
    if (scene.fadeMusic) stopFadeBGM();
    runStep(step, [this, &scene] {
        const game::FadeMode mode = fadeMng->GetFadeMode();
        meetFade(scene, mode);
        // Before the fade reaches watchAt, neither the labels nor the end of the clip count.
        // FADE_MODE_NON passes whatever its place in the order.
        if (mode != FADE_MODE_NON && mode < scene.watchAt) return;
        hear(scene.clip);
        std::ranges::for_each(scene.hear, [this](const Clip& companion) { hear(companion); });
        // With waitFrom, the wait starts at that mode of the fade, and the clip need not have
        // ended.
        if (scene.waitFrom ? mode == *scene.waitFrom : isFinishedAnimation(scene.clip)) {
            setDelay(scene.wait, [this] { concludeEnding(); });
        }
    });
}

// Nothing here remembers a mode already met, so its work runs in each frame that reports it. If
// playAt comes after FADE_MODE_RETURN, the clip is first shown and set playing later.
void StageScript::meetFade(const AfterScene& scene, game::FadeMode mode) {
    if (mode == scene.playAt) playAnimationAll({scene.clip});
    if (mode == FADE_MODE_RETURN) {
        stopSounds(scene.stop);
        scene.clip.show();
        runIfSet(scene.onCovered);
    } else if (mode == FADE_MODE_ANIMSTART) {
        if (!scene.music.empty()) playBGM(scene.music);
        runIfSet(scene.onAnimStart);
    } else if (mode == FADE_MODE_END) {
        runIfSet(scene.onFadeEnd);
    }
}

void StageScript::concludeEnding() {
    ending_->instead ? ending_->instead() : finish();
}

// Needs a started ending, since it reads ending_. The script's onResult comes last and finds the
// tag and the step already set.
void StageScript::finish() {
    gotoResult(endingTag_);
    _step = STEP_END;
    stopSounds(ending_->stop);
    runIfSet(ending_->onResult);
}

void StageScript::show(const Clips& clips) {
    std::ranges::for_each(clips, &Clip::show);
}

void StageScript::hide(const Clips& clips) {
    std::ranges::for_each(clips, &Clip::hide);
}

void StageScript::disableTap(const Clips& clips) {
    std::ranges::for_each(clips, [](Clip& clip) { McUtil::disableTap(clip); });
}

void StageScript::enableTap(const Clips& clips) {
    std::ranges::for_each(clips, [](Clip& clip) { McUtil::enableTap(clip); });
}

void StageScript::playFrom(Clip& clip, int frame) {
    clip.show();
    clip.gotoAndPlay(frame);
}

void StageScript::playFrom(Clip& clip, std::string_view label) {
    clip.show();
    clip.gotoAndPlay(label);
}

void StageScript::showFrame(Clip& clip, int frame) {
    clip.gotoAndStop(frame);
    clip.show();
}

void StageScript::holdFrame(Clip& clip, int frame) {
    // Plays first and stops second: the stop is for the clip's own timeline, and the nested clips
    // go on. In the other order the clip itself would run on too.
    playAnimationAll({clip});
    clip.gotoAndStop(frame);
}

void StageScript::putAway(Clip& clip) {
    clip.gotoAndStop(1);
    clip.hide();
}

void StageScript::setDimmed(Clip& control, bool dimmed) {
    control.setAlpha(dimmed ? DIMMED_ALPHA : 1);
    dimmed ? disableTap({control}) : enableTap({control});
}

void StageScript::playSE(const std::string& name) {
    main.soundMaster->playSE(name);
}

void StageScript::stopSE(const std::string& name) {
    main.soundMaster->stopSE(name);
}

void StageScript::stopSounds(const Names& names) {
    std::ranges::for_each(names, [this](const std::string& name) { stopSE(name); });
}

void StageScript::playBGM(const std::string& name) {
    main.soundMaster->playBGM(name);
}

void StageScript::playFadeBGM(const std::string& name) {
    main.soundMaster->playFadeBGM(name);
}

void StageScript::stopBGM() {
    main.soundMaster->stopBGM();
}

void StageScript::stopFadeBGM() {
    main.soundMaster->stopFadeBGM();
}

int StageScript::seconds(double count) const {
    // Drops the fraction: at 30 frames a second, 0.25 gives 7.5 and so 7 frames.
    return static_cast<int>(main.fps * count);
}

bool StageScript::isRetry() const {
    return main.pro->getRetryFlg() > 0;
}

int StageScript::checkpoint() const {
    return isRetry() ? main.pro->GameStepFlg : 0;
}

void StageScript::setCheckpoint(int checkpoint) {
    main.pro->GameStepFlg = checkpoint;
}

void StageScript::awardSticker(int slot) {
    main.pro->setStickerStatGameScene(slot);
}

// The fade is a child of the stage, so it is moved by the opposite amount to stay on the screen:
// with left at 640, the stage goes to -640 and the fade to 640 within it.
void StageScript::showAreaAt(double left) {
    setX(-left);
    clip("fade").setX(left);
}

void StageScript::hideArrows() {
    rightBtnOffFlg = leftBtnOffFlg = upBtnOffFlg = downBtnOffFlg = true;
}

void StageScript::setStartBtnShown(bool shown) {
    // Kept as a flag too, since the button may not have been handed over yet.
    noStartBtnFlg = !shown;
    if (startBtn) startBtn->setVisible(shown);
}

}  // namespace stage
