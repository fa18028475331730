#include "menu/MenuFixture.h"

namespace menu {
namespace {

using Title = MenuFixture;

TEST_F(Title, TheFirstOneFadesIntoTheTutorialInFortyOneFrames) {
    arriveAt(SceneId::TITLE);
    EXPECT_FALSE(part("lineBtn").visible());
    EXPECT_FALSE(app.device.audio.isPlaying("BGM_MAIN"));
    app.tap(part("startBtn"));
    app.step(39);
    EXPECT_EQ(app.main().sceneController->getStartClass(), SceneId::TITLE);
    app.step();
    EXPECT_EQ(app.main().sceneController->getStartClass(), std::nullopt);
    app.waitForScene(SceneId::GAME);
    EXPECT_EQ(pro().getStageSelectNo(), 1);
}

TEST_F(Title, LaterOnesPlayTheMusicAndLeadToTheSelect) {
    clearThrough(1);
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

}  // namespace
}  // namespace menu
