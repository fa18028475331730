// The music as the player hears it on the way from the select screen through a stage and back.

#include "ads/AdManager.h"
#include "game/CutIn.h"
#include "game/GameScene.h"
#include "menu/MenuFixture.h"
#include "sound/MySound.h"
#include "sound/SoundMaster.h"

namespace menu {
namespace {

class Music : public MenuFixture {
protected:
    static constexpr double MAIN_TUNE_VOLUME = 0.6;
    /// Stages whose cut-in fades the main tune out and that play none of their own.
    static constexpr int ONIGIRI = 19;
    static constexpr int HELP = 23;

    void SetUp() override {
        collectEverything();
        pro().finishCompletePop();
        pro().setReviewFlg(progress::Pro::PROMPT_DONE);
        pro().finishAboutAdPop();
    }

    /// The volume at which the recording is heard, or nothing when it does not play.
    std::optional<double> heard(std::string_view recording) const {
        const auto playing = app.device.audio.find(recording);
        return playing ? std::optional(playing->volume) : std::nullopt;
    }
    std::string currentTrack() const { return app.main().soundMaster->sm.currentBGM(); }
    bool isMainTuneFading() const { return app.main().soundMaster->sm.find("BGM_MAIN")->isFade(); }

    /// Enters the stage from the select screen, where it is selected already.
    void enter(int stageNo) {
        pro().setStageSelectNo(stageNo);
        goTo(SceneId::SELECT);
        tapTile((stageNo - 1) % 5 + 1);
        arriveAt(SceneId::GAME);
    }
    void waitForTheCutIn() {
        ASSERT_TRUE(app.waitUntil([&] { return !app.scene<game::GameScene>().cutIn().isRunning(); }));
    }
    void backToSelect() {
        app.pressBackKey();
        arriveAt(SceneId::SELECT);
    }
    /// Comes back from the app's background, past the interstitial that greets the player there.
    void suspendAndResume() {
        app.suspend();
        app.resume();
        app.main().adManager->closeInterAdMC();
    }
};

TEST_F(Music, TheMainTuneComesBackAfterASilentStagePlayedWithTheSoundOff) {
    for (const int stageNo : {ONIGIRI, HELP}) {
        SCOPED_TRACE(stageNo);
        goTo(SceneId::SELECT);
        tap("headerMC.soundBtn");
        ASSERT_EQ(app.main().soundNg(), 1);
        EXPECT_EQ(heard("BGM_MAIN"), 0);

        enter(stageNo);
        waitForTheCutIn();
        EXPECT_EQ(heard("BGM_MAIN"), std::nullopt) << "the fade-out has ended unheard";

        backToSelect();
        tap("headerMC.soundBtn");
        ASSERT_EQ(app.main().soundNg(), 0);
        app.step(48);
        EXPECT_EQ(currentTrack(), "BGM_MAIN");
        EXPECT_EQ(heard("BGM_MAIN"), MAIN_TUNE_VOLUME);
    }
}

TEST_F(Music, TheMainTuneComesBackAfterAStageLeftWhileItFadedOut) {
    for (const bool suspended : {false, true}) {
        SCOPED_TRACE(suspended ? "suspended during the fade-out" : "left during the fade-out");
        enter(ONIGIRI);
        ASSERT_TRUE(app.waitUntil([&] { return isMainTuneFading(); }));
        app.pressBackKey();
        if (suspended) suspendAndResume();
        arriveAt(SceneId::SELECT);
        app.step(48);
        EXPECT_EQ(currentTrack(), "BGM_MAIN");
        EXPECT_EQ(heard("BGM_MAIN"), MAIN_TUNE_VOLUME);
    }
}

}  // namespace
}  // namespace menu
