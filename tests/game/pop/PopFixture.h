#pragma once

#include <fstream>

#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "harness/App.h"
#include "platform/AssetFolder.h"
#include "progress/Pro.h"
#include "shell/BasePop.h"
#include "standin/TemporaryFolder.h"

namespace fixture {

/// The app on a blank screen that owns one pop-up and steps it every frame, as the game screen would.
template <class Pop>
class PopFixture : public testing::Test {
protected:
    /// Four stickers, the last for the clear, and two hints.
    static constexpr int CARD = 4;
    static constexpr int HIDDEN_STAGE = 32;

    PopFixture() {
        useSharedArtOnly();
        app.start();
        app.useBlankScene(shell::SceneId::TITLE);
        app.useBlankScene(shell::SceneId::GAME);
        app.useBlankScene(shell::SceneId::SELECT);
        app.goTo(shell::SceneId::TITLE);
        pro().setStageSelectNo(CARD);
    }

    void TearDown() override {
        removePop();
        EXPECT_EQ(app.errors().size(), expectedErrors) << testing::PrintToString(app.errors());
    }

    progress::Pro& pro() const { return *app.main().pro; }
    const progress::Tables& tables() const { return *app.main().tables; }
    engine::Clip& part(const std::string& path) const { return pop->clip("_dialogMC." + path); }

    void makePop() {
        removePop();
        pop = app.scene().template emplaceChild<Pop>();
        loop_ = app.runtime().onFrame([this] { pop->_loop(); });
    }

    void removePop() {
        if (!pop) return;
        loop_.cancel();
        pop->_remove();
        pop->removeFromParent();
        pop.reset();
    }

    /// Long enough for any opening or closing.
    void settle() { app.step(15); }

    void tapAndSettle(const engine::DisplayObject& button) {
        app.tap(button);
        settle();
    }

    /// Ends a play of the chosen stage with `endTag`, having also earned the stickers of `slots`.
    void endPlay(const std::string& endTag, std::initializer_list<int> slots = {}) {
        pro().stickerArrReset();
        pro().resetNewflg();
        for (const int slot : slots)
            pro().setStickerStatGameScene(slot);
        pro().setEndFlg(endTag);
    }

    /// The frames of the sticker box's six marks.
    std::vector<int> marks(const engine::Clip& box) const {
        std::vector<int> frames;
        for (char slot = '1'; slot <= '6'; ++slot) {
            frames.push_back(box.clip(std::string("sticker_boxon.sticker") + slot).currentFrame());
        }
        return frames;
    }

private:
    /// Puts a few plain result pictures in the place of the stages' own art.
    void useSharedArtOnly() {
        app.artFolder = art_.path();
        for (const auto& entry : std::filesystem::directory_iterator(platform::findAssetFolder() / "art")) {
            const auto name = entry.path().filename();
            if (name != "stage") copy(entry, art_.path() / name, std::filesystem::copy_options::recursive);
        }
        std::ofstream pictures(art_.path() / "ui" / "test_endings.yaml");
        for (const char* name : {"ClearMC_CARD_1", "BadMC_CARD_1", "BadMC_CARD_2", "BadMC_CARD_2_3"}) {
            pictures << name << ": {like: result_picture}\n";
        }
    }

    standin::TemporaryFolder art_;

protected:
    harness::App app{{}, harness::App::Start::LATER};
    std::shared_ptr<Pop> pop;
    std::size_t expectedErrors = 0;

private:
    engine::Subscription loop_;
};

}  // namespace fixture
