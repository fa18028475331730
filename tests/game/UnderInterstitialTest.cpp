#include <fmt/format.h>

#include "ads/AdManager.h"
#include "progress/Pro.h"
#include "shell/BaseLoading.h"
#include "shell/SceneController.h"
#include "stage/StageFixture.h"

namespace {

using stage::STAGE_BASE;

constexpr int SECOND = 24;
/// Long enough for either stage to have lost, or to have moved all the way, had it run on.
constexpr int HIDDEN_FRAMES = 150;

/// The stages that run on by themselves while the player may act: by a clock of their own, by moving themselves, and
/// by a clip that plays beside the play.
enum class Runner { IRUKA_SHOW, SANTA_DESCENT, DODGE_JANITOR };

std::string PrintToString(Runner runner) {
    const char* const names[]{"IrukaShow", "SantaDescent", "DodgeJanitor"};
    return names[static_cast<int>(runner)];
}

class UnderInterstitial : public fixture::StageFixture, public testing::WithParamInterface<Runner> {
protected:
    static constexpr int IRUKA_SHOW_STEP = 10001;

    ads::AdManager& ads() const { return *main().adManager; }
    bool isHidden() const { return ads().isShownInterAdMC(); }
    void closeByItsButton() { app.tap(main().clip("InterAdMC.closeButton")); }

    /// The dolphins jump and the clock runs; the snowman falls, and the stage moves down after it and back; the
    /// janitor comes to see to the burst pipe.
    void startRunning() {
        switch (GetParam()) {
            case Runner::IRUKA_SHOW:
                resume("IRUKA", 1);
                runUntilLabel("setumeiPop", "OPEN_END");
                tap(part("setumeiPop.mc.closeBtn"));
                runUntilStep(IRUKA_SHOW_STEP);
                app.step(SECOND);
                break;
            case Runner::SANTA_DESCENT:
                resume("SANTA");
                tap(part("hitArea_yukidaruma"));
                handOver("swipeHitArea_entotsu");
                break;
            case Runner::DODGE_JANITOR:
                resume("DODGE");
                tap(part("hitArea_kiretsu"));
                break;
        }
    }

    std::string progress() const {
        switch (GetParam()) {
            case Runner::IRUKA_SHOW:
                return fmt::format("{}{} {}", part("timer.cout_0").currentLabel(), part("timer.cout_1").currentLabel(),
                                   part("game_iruka_1").currentFrame());
            case Runner::SANTA_DESCENT:
                return fmt::format("{} {}", script().y(), part("anim_yukidaruma_fall").currentFrame());
            case Runner::DODGE_JANITOR: return std::to_string(part("staffAnim").currentFrame());
        }
        return "";
    }

    /// Lets a while pass, and answers whether the stage stood paused throughout. An ad may come after the
    /// frame has begun, and so one frame passes before it takes hold.
    bool standsStill() {
        app.step();
        const std::string before = progress();
        for (int frame = 0; frame < HIDDEN_FRAMES; ++frame) {
            app.step();
            if (progress() != before || script()._step != STAGE_BASE::STEP_STOP || !script().endTag.empty())
                return false;
        }
        return true;
    }

    /// After the close, the stage goes on from where it stood.
    void expectToGoOn(int step) {
        const std::string before = progress();
        closeByItsButton();
        ASSERT_FALSE(isHidden());
        EXPECT_EQ(script()._step, step);
        EXPECT_LT(framesUntil([&] { return progress() != before; }), SECOND);
    }
};

TEST_P(UnderInterstitial, TheStageWaitsBeneathTheInterstitialOnReturningToTheApp) {
    startRunning();
    const int step = script()._step;
    app.suspend();
    app.passTime(60'000);
    app.resume();
    ASSERT_TRUE(isHidden());
    EXPECT_TRUE(standsStill());
    expectToGoOn(step);
}

TEST_P(UnderInterstitial, TheStageWaitsBeneathTheInterstitialOfAnIdleMinute) {
    startRunning();
    ads().setHouchiOn(true, 1);
    const int step = script()._step;
    framesUntil([&] { return isHidden(); });
    EXPECT_TRUE(standsStill());
    expectToGoOn(step);
}

TEST_P(UnderInterstitial, AMenuAndAnInterstitialEachKeepTheStageWaitingUntilBothHaveClosed) {
    startRunning();
    const int step = script()._step;
    openMenu();
    const auto returnToTheApp = [&] {
        app.suspend();
        app.resume();
        ASSERT_TRUE(isHidden());
    };
    returnToTheApp();
    closeByItsButton();
    EXPECT_TRUE(standsStill());  // beneath the menu alone now

    // The menu finishes closing beneath the interstitial.
    app.tap(scene().pops().menu()->clip("_dialogMC._closeBtn"));
    returnToTheApp();
    EXPECT_TRUE(standsStill());
    EXPECT_FALSE(scene().pops().holdsStage());
    expectToGoOn(step);
}

TEST_P(UnderInterstitial, AStageLeftForAnotherStartsOnlyOnceTheInterstitialOfTheChangeHasClosed) {
    for (int stageNo = 1; stageNo <= 3; ++stageNo) {
        main().pro->setStageSelectNo(stageNo);
        main().pro->setEndFlg("CLEAR1");
    }
    startRunning();
    app.passTime(120'000);
    openMenu();
    app.tap(scene().pops().menu()->clip("_dialogMC._retryBtn"));
    const auto video = [&] {
        return dynamic_cast<engine::Clip*>(app.runtime().stage().find("Max_AdLayer.Max_VIDEO_AD"));
    };
    framesUntil([&] { return video() || isHidden(); });
    // A video stops the whole app; it is the static interstitial, standing in for a failed one, that a scene might run
    // beneath.
    if (video()) app.tap(video()->clip("failBtn"));
    ASSERT_TRUE(isHidden() && main().sceneController->loading->isShown());

    for (int frame = 0; frame < HIDDEN_FRAMES; ++frame) {
        app.step();
        ASSERT_EQ(main().sceneController->startedScene(), nullptr);
    }
    closeByItsButton();
    app.waitForScene(shell::SceneId::GAME);
}

INSTANTIATE_TEST_SUITE_P(Stages, UnderInterstitial,
                         testing::Values(Runner::IRUKA_SHOW, Runner::SANTA_DESCENT, Runner::DODGE_JANITOR),
                         [](const auto& info) { return PrintToString(info.param); });

}  // namespace
