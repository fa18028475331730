/*
 * Checks the pure arithmetic that places the stage: what part of the surroundings a device shows,
 * how that fits into a frame, and how large the window opens.
 */
#include <gtest/gtest.h>

#include "platform/desktop/StageLayout.h"

namespace platform {
namespace {

void expectNear(const engine::Rect& actual, const engine::Rect& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

TEST(StageLayout, APhoneShowsWhatSurroundsTheStageAndADesktopDoesNot) {
    expectNear(visibleStage(DeviceKind::WINDOWS, {1080, 2400}), STAGE, 0);
    // 640 units fill the width, so the height is 640 * 2532 / 1170 = 1385.03, and half of the
    // extra 265.03 lies above the stage.
    expectNear(visibleStage(DeviceKind::IOS, {1170, 2532}), {0, -132.51, 640, 1385.03}, 0.01);
    expectNear(visibleStage(DeviceKind::IOS, {1620, 2160}), {-100, 0, 840, 1120}, 0.01);
    expectNear(visibleStage(DeviceKind::ANDROID, {720, 1260}), STAGE, 0.01);
}

TEST(StageLayout, TheStageIsWholeCentredAndOnWholePixels) {
    // In the fourth case 1001 - 560 leaves 441 rows, and half of that, 220.5, is rounded to 221.
    // The last one halves 1400 units to 700 pixels, so the stage starts 140 / 2 = 70 down.
    const struct {
        engine::Rect visible;
        PixelSize frame;
        engine::Rect stageInPixels;
    } cases[] = {
        {STAGE, {640, 1120}, {0, 0, 640, 1120}},
        {STAGE, {1280, 2240}, {0, 0, 1280, 2240}},
        {STAGE, {1000, 560}, {340, 0, 320, 560}},
        {STAGE, {320, 1001}, {0, 221, 320, 560}},
        {{0, -140, 640, 1400}, {1000, 700}, {340, 70, 320, 560}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.frame.width << " x " << each.frame.height);
        expectNear(fitViewport(each.visible, each.frame).stageToPixels.apply(STAGE), each.stageInPixels, 1e-9);
    }
}

TEST(StageLayout, TheWindowShrinksToTheMonitorButNeverGrows) {
    EXPECT_EQ(fitWindow({640, 1120}, {3840, 2160}), (PixelSize{640, 1120}));
    // The window may take 92 percent of the monitor: 1080 * 0.92 is 993.6, rounded to 994, and the
    // width follows in proportion.
    EXPECT_EQ(fitWindow({640, 1120}, {1920, 1080}), (PixelSize{568, 994}));
    EXPECT_EQ(fitWindow({2000, 1000}, {1000, 2000}), (PixelSize{920, 460}));
}

}  // namespace
}  // namespace platform
