#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/art/Symbol.h"
#include "engine/display/Clip.h"
#include "platform/AssetFolder.h"

namespace engine {
namespace {

/// Clips of the game's own art whose fixed frame actions their owners rely on, played as the art places them.
class ArtClipsTest : public testing::Test {
protected:
    Clip& show(std::string_view symbol) { return *runtime.stage().emplaceChild<Clip>(symbol); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.tick();
    }
    void tickUntilFrame(const Clip& clip, int frame) {
        for (int i = 0; clip.currentFrame() != frame; ++i) {
            ASSERT_LT(i, 1000) << clip.symbolName() << " never reached frame " << frame;
            tick();
        }
    }

    Library library{platform::findAssetFolder() / "art"};
    Runtime runtime{library};
};

TEST_F(ArtClipsTest, LoopsAndClipsStopOnTheirFrames) {
    const struct {
        const char* clip;
        const char* loop;
        int loopStop;
        int end;
    } cases[] = {
        {"_完成_はしごのぼる_1795", "anim_noboru", 50, 50},
        {"_完成_BAD3_奥袋なし_2666", "anim_muri", 87, 104},
        {"リザルトアニメ_BAD3_985", "anim_muri", 55, 72},
    };
    for (const auto& [name, loopName, loopStop, end] : cases) {
        SCOPED_TRACE(name);
        Clip& clip = show(name);
        tickUntilFrame(clip, loopStop - 1);
        Clip& loop = clip.clip(loopName);
        EXPECT_TRUE(loop.isPlaying());

        tick();
        EXPECT_FALSE(loop.isPlaying());
        const int held = loop.currentFrame();
        tick(3);
        EXPECT_EQ(loop.currentFrame(), held);

        tickUntilFrame(clip, end);
        tick(5);
        EXPECT_EQ(clip.currentFrame(), end);
        EXPECT_TRUE(clip.isOnLastFrame()) << "an owner that waits for it sees its end";
        runtime.stage().removeChildren();
    }
}

TEST_F(ArtClipsTest, MarksStayHiddenThroughTheirScreensAndTheDummyLeavesItsParent) {
    const struct {
        const char* screen;
        const char* mark;
        const char* symbol;
    } marks[] = {
        {"ResultPop", "_adDummy", "AD合わせ_193"},
        {"InterAdMC", "adDummy", "AD合わせ_193"},
        {"Zengamen", "mc_adDummy", "AD合わせ_193"},
        {"StageClear", "_haikeiGuide", "背景合わせClear_290"},
    };
    for (const auto& [screenName, markName, symbol] : marks) {
        SCOPED_TRACE(screenName);
        Clip& screen = show(screenName);
        Clip& mark = screen.clip(markName);
        EXPECT_EQ(mark.symbolName(), symbol);
        screen.gotoAndPlay(1);
        for (int frame = 0; frame <= screen.totalFrames(); ++frame, tick()) {
            ASSERT_FALSE(mark.visible()) << "on frame " << screen.currentFrame();
        }
    }

    Clip& panel = show("StageBad");
    EXPECT_EQ(panel.numChildren(), std::ssize(library.symbol("StageBad")->placements) - 1);
    EXPECT_FALSE(panel.find("_shGuide"));
}

TEST_F(ArtClipsTest, TheFirstTutorialPanelDimsTheWholeOfATallPhonesScreen) {
    // 1179 x 2556 pixels show the stage's 640 units across and 1387 down, centred on its 1120.
    const Rect screen{0, -134, 640, 1388};
    Clip& panel = show("_完成_タップチュートリアル_テキストアニメ_1051");
    panel.gotoAndPlay(2);
    tickUntilFrame(panel, 18);
    const Rect dimmed = panel.clip("_haikeiMC").globalBounds();
    EXPECT_EQ(dimmed.united(screen), dimmed)
        << "dims " << dimmed.x << ", " << dimmed.y << ", " << dimmed.width << " x " << dimmed.height;
}

}  // namespace
}  // namespace engine
