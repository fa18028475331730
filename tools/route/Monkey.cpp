/*
 * Plays the app with weighted random moves and stops with a `Failure` when a rule is broken.
 * `play` alternates stretches of `act` with a proof that the title or the tutorial can be reached.
 * The session's `afterFrame` hook checks the stage and records places on each frame, whichever
 * move caused it. Random numbers come from one generator, so adding, dropping or reordering a draw
 * changes the whole game that a seed plays.
 */
#include "Monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "Failure.h"
#include "Instances.h"
#include "ads/AdManager.h"
#include "game/GameScene.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "stage/STAGE_BASE.h"

namespace route {
namespace {

constexpr int LONGEST_IDLE = 16;
/// A little longer than the absence that restarts the app.
constexpr int LONGEST_ABSENCE_SECONDS = 16 * 60;
constexpr int FRAMES_BETWEEN_PROOFS = 5000;
constexpr int FRAMES_TO_GET_OUT = 2000;
constexpr platform::DeviceKind DEVICES[]{platform::DeviceKind::WINDOWS, platform::DeviceKind::IOS,
                                         platform::DeviceKind::ANDROID};

}  // namespace

// Six seeds in a row cover each device with both kinds of save: 4 gives iOS and a fresh save, 5
// gives Android and open stages.
Monkey::Monkey(unsigned seed) : random_(seed), session_(DEVICES[seed % std::size(DEVICES)]) {
    if (seed % 2 == 1) session_.restartWithStagesOpen([](const std::string&) { return true; });
    session_.dismissesAds = false;
    // The hook holds `this`, so the object must stay where it was built.
    session_.afterFrame = [this] {
        noteWhereItIs();
        checkThatNothingPlaysUnseen();
    };
}

void Monkey::play(int frames) {
    // `frames` is a total for the session, not an addition to it: a second call with the same
    // number does nothing.
    while (session_.frameCount() < frames) {
        const int until = std::min(session_.frameCount() + FRAMES_BETWEEN_PROOFS, frames);
        // A move is not cut short, so the last one may run past `until`.
        while (session_.frameCount() < until)
            act();
        proveThereIsAWayOut();
    }
}

void Monkey::proveThereIsAWayOut() {
    for (int frame = 0; frame < FRAMES_TO_GET_OUT; ++frame) {
        // The tutorial has no way out but through.
        const bool isHome =
            session_.scene() == shell::SceneId::TITLE || (session_.game() && session_.main().pro->getTutorialFlg());
        // A frame rate of 0 does not count as home, even when the right scene is up.
        if (isHome && session_.runtime().frameRate() > 0) return;
        session_.pressBackKey();
        // With no close button in sight `aimAt` falls back to a random point, so each try still
        // taps something.
        session_.tap(aimAt({"closeBtn", "cross"}));
    }
    throw Failure("there is no way back to the title");
}

std::string Monkey::report() const {
    return fmt::format("{} frames; reached {}", session_.frameCount(), fmt::join(reached_, " "));
}

engine::Point Monkey::anywhere() {
    // Whole units from 0 to one below the stage's size. The braces fix the order of the two draws,
    // x before y, which a replay of the seed depends on.
    return {static_cast<double>(below(shell::Main::stageWidth)), static_cast<double>(below(shell::Main::stageHeight))};
}

engine::Point Monkey::aimAt(std::initializer_list<std::string_view> hints) {
    std::vector<engine::Point> centres;
    findClip(session_.runtime().stage(), [&](const engine::Clip& clip) {
        // Matches part of a name, with case: "closeBtn" finds "_closeBtn", while "Btn" does not
        // find "button".
        const auto isInName = [&](std::string_view hint) { return clip.name().find(hint) != std::string::npos; };
        if (std::ranges::any_of(hints, isInName) && clip.isShown()) centres.push_back(clip.globalBounds().centre());
        // Refuses each clip so that `findClip` goes through the whole tree.
        return false;
    });
    std::erase_if(centres, [](engine::Point centre) { return !SCREEN.contains(centre); });
    return centres.empty() ? anywhere() : centres[below(static_cast<int>(centres.size()))];
}

void Monkey::act() {
    const auto dropSomewhere = [this] {
        return aimAt({"swipeHitArea", "normal_"}) + engine::Point{0, game::ItemBar::DRAG_LIFT};
    };
    const auto idle = [this] {
        // Runs at least once: a draw of 0 to 15 gives 1 to 16 frames.
        for (int frames = below(LONGEST_IDLE); frames >= 0; --frames) {
            session_.frame();
        }
    };
    const auto chooseStage = [this] {
        // Chosen once for both drags, since a second `aimAt` could pick another tile.
        const engine::Point tile = aimAt({"wakuAtari", "_pageMC"});
        for (int tap = 0; tap < 2; ++tap)
            session_.drag(tile, [&] { return tile; });
    };
    // The weights add up to 1000, the range of the roll below. Change them together, or some rolls
    // will do nothing or the last moves will become rarer.
    const std::pair<int, std::function<void()>> weightedMoves[]{
        {267, idle},
        {200, [this] { session_.tap(anywhere()); }},
        {200, [this] { session_.tap(aimAt({"hitArea"})); }},
        {120,
         [this] {
             session_.tap(aimAt({"Btn", "button", "closeButton"}));
         }},
        {130, [&] { session_.drag(aimAt({"itemMC_"}), dropSomewhere); }},
        {48, [this] { session_.drag(anywhere(), [this] { return anywhere(); }); }},
        {2, [this] { session_.pressBackKey(); }},
        {3,
         [this] {
             session_.stayAway(below(LONGEST_ABSENCE_SECONDS));
             if (session_.isUnderAd())
                 reached_.insert(session_.game() ? "ResumeInterstitialOverAStage" : "ResumeInterstitial");
         }},
        {30, chooseStage},
    };
    int roll = below(1000);
    for (const auto& [weight, move] : weightedMoves) {
        // A roll of 300 falls by 267 to 33, then by 200 below zero, and so taps anywhere.
        if ((roll -= weight) < 0) return move();
    }
}

void Monkey::noteWhereItIs() {
    if (const game::GameScene* game = session_.game()) {
        const stage::STAGE_BASE& stage = game->stage();
        reached_.insert(stage.symbolName() + (stage.endTag.empty() ? "" : ":" + stage.endTag));
    } else if (session_.scene()) {
        reached_.emplace(shell::className(session_.scene()));
    }
}

void Monkey::checkThatNothingPlaysUnseen() {
    const game::GameScene* game = session_.game();
    const bool isHidden = game && session_.main().adManager->isShownInterAdMC();
    if (isHidden && wasStageHidden_ && !game->stage().isPaused())
        throw Failure("expected the stage to wait beneath the interstitial, saw it play on");
    // Being under the ad for two checks in a row is what makes a playing stage a fault. Leaving
    // the game resets this.
    wasStageHidden_ = isHidden;
}

}  // namespace route
