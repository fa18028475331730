#pragma once

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "engine/display/TextField.h"
#include "harness/App.h"
#include "menu/select/PageBaseMC.h"
#include "menu/select/SelectScene.h"
#include "progress/Pro.h"

namespace menu {

using progress::Tables;
using shell::SceneId;

class MenuFixture : public testing::Test {
protected:
    /// Long enough for any pop-up to open or close, and any page of the album to slide.
    static constexpr int SETTLE_FRAMES = 16;

    explicit MenuFixture(platform::Settings settings = {}) : app(std::move(settings)) {}

    void TearDown() override { EXPECT_THAT(app.errors(), testing::IsEmpty()); }

    progress::Pro& pro() const { return *app.main().pro; }
    SelectScene& select() const { return app.scene<SelectScene>(); }
    engine::Clip& part(const std::string& path) const { return app.scene().clip(path); }
    std::string text(const std::string& path) const { return app.scene().textField(path).text(); }

    void arriveAt(SceneId scene) {
        app.waitForScene(scene);
        app.main().adManager->closeJishaZengamen();
        if (scene == SceneId::SELECT) settle();
    }
    void goTo(SceneId scene) {
        app.main().sceneController->toScene(scene);
        arriveAt(scene);
    }
    void settle() {
        ASSERT_TRUE(app.waitUntil([&] { return select().isIdle(); }));
    }

    /// Taps, and waits for what that opens or closes.
    void tap(const std::string& path) {
        app.tap(part(path));
        app.step(SETTLE_FRAMES);
    }
    void tapTile(int slot) {
        app.tap(select().page(select().pageNo()).clip("wakuAtari" + std::to_string(slot)).position());
    }

    /// A save on which these stages were cleared, and the select screen has shown it.
    void clearThrough(int lastStageNo) {
        pro().setStageSelectNo(1);
        pro().tutorialEnd();
        for (int stageNo = 1; stageNo <= lastStageNo; ++stageNo) {
            pro().setStageSelectNo(stageNo);
            pro().stickerArrReset();
            pro().setEndFlg("CLEAR1");
            pro().changeStageStat(stageNo, Tables::STEP_CLEAR);
        }
    }
    void collectEverything() {
        pro().TEST_DEBUG = 1;
        pro().testAllKaiho();
        pro().TEST_DEBUG = 0;
    }

    harness::App app;
};

}  // namespace menu
