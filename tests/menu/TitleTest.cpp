/*
 * Checks the title screen on a new save, on a later one and on a tall phone. The first start leads
 * into the tutorial stage without music, later ones to the select screen with it.
 */
#include "menu/MenuFixture.h"
#include "tarnkit/core/DisplayInfo.h"
#include "tarnkit/utility/Device.h"

namespace menu {
namespace {

using Title = MenuFixture;

TEST_F(Title, TheFirstOneFadesIntoTheTutorialInFortyOneFrames) {
    arriveAt(SceneId::TITLE);
    EXPECT_FALSE(part("lineBtn").visible());
    EXPECT_FALSE(app.device.audio.isPlaying("BGM_MAIN"));
    app.tap(part("startBtn"));
    // After 39 frames the title is still the running scene. One more and there is none until the
    // game has started.
    app.step(39);
    EXPECT_EQ(app.main().sceneController->getStartClass(), SceneId::TITLE);
    app.step();
    EXPECT_EQ(app.main().sceneController->getStartClass(), std::nullopt);
    app.waitForScene(SceneId::GAME);
    EXPECT_EQ(pro().getStageSelectNo(), 1);
}

TEST_F(Title, LaterOnesPlayTheMusicAndLeadToTheSelect) {
    clearThrough(1);
    // The title takes its buttons and music from the save when it is built, so the progress has to
    // be there before the restart.
    app.restart();
    arriveAt(SceneId::TITLE);
    EXPECT_TRUE(app.device.audio.isPlaying("BGM_MAIN"));
    EXPECT_FALSE(part("completeBtn").visible());
    tap("lineBtn");
    tap("LineAtPop._dialogMC._closeBtn");
    app.tap(part("startBtn"));
    arriveAt(SceneId::SELECT);
    tap("headerMC.soundBtn");
    app.restart();
    EXPECT_EQ(app.main().soundNg(), 1);
}

TEST(TitleOnAPhone, ItsButtonsMoveDownTogetherIntoTheSafeArea) {
    harness::App phone({.device = platform::DeviceKind::IOS, .screen = platform::PixelSize{1179, 2556}});
    phone.main().pro->TEST_DEBUG = 1;
    phone.main().pro->testAllKaiho();
    phone.main().pro->TEST_DEBUG = 0;
    // Builds the title anew with everything collected, which is what brings out completeBtn.
    phone.restart();
    phone.waitForScene(SceneId::TITLE);
    const tarnkit::DisplayInfo& display = tarnkit::Device::display();
    // With no adjustment the comparison below would hold for buttons that never moved.
    ASSERT_GT(display.adjustBottom(), 0);
    // A fresh copy of the artwork, which the scene has not laid out, gives the original heights.
    const engine::Clip art("TitleScene");
    for (const char* name : {"lineBtn", "privacyBtn", "completeBtn"}) {
        const engine::Clip& button = phone.scene().clip(name);
        EXPECT_TRUE(button.isShown()) << name;
        EXPECT_NEAR(button.y() - art.clip(name).y(), display.adjustBottom(), 0.001) << name;
        EXPECT_LE(button.globalBounds().bottom(), display.safeArea().bottom()) << name;
    }
}

}  // namespace
}  // namespace menu
