/*
 * Feeds made-up system strings and screen sizes to the headless device and checks what `Device`,
 * `IosHardware` and the display margins derive from them. The table tests change `device.screen`
 * first and then build a `Host` of their own for each row, so a row does not depend on the one
 * before.
 */
#include "standin/DeviceProfiles.h"
#include "tarnkit/HostedTest.h"
#include "tarnkit/utility/Device.h"
#include "tarnkit/utility/IosHardware.h"

namespace tarnkit {
namespace {

using platform::DeviceKind;
using DeviceTest = HostedTest;

TEST_F(DeviceTest, ReadsThePlatformFromItsStrings) {
    // Flags left out of a row are false. "none" stands for a missing hardware value, while
    // "unknown" is what an iOS device gets when its string holds no known identifier.
    const struct {
        const char *os, *manufacturer, *name, *version, *hardware;
        bool isIpad = false, hasNotch = false, hasIsland = false;
    } cases[] = {
        {"iPhone OS 17.5 iPhone14,7", "Generic iOS", "ios", "17.5", "iphone_14", false, true},
        {"iPhone OS 18.1 iPhone17,4 arm64", "iOS", "ios", "18.1", "iphone_16_pro_max", false, true, true},
        {"iPhone OS 16.0 iPhone14,6", "iOS", "ios", "16.0", "iphone_se_3rd"},
        {"iPhone OS 30.0", "iOS", "ios", "30.0", "unknown"},
        {"iPadOS 17.2 iPad13,8", "iOS", "ios", "17.2", "ipad_pro_12.9_5th", true},
        {"Linux 5.15", "Android Linux", "android", "-1", "none"},
        {"Windows 10", "Generic", "windows", "10", "none"},
        {"Linux 6.1", "Generic", "other", "-1", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        device.screen = {.os = c.os, .manufacturer = c.manufacturer};
        const Host fresh(device.platform());
        EXPECT_EQ(Device::osName(), c.name);
        EXPECT_EQ(Device::osVersion(), c.version);
        EXPECT_EQ(Device::hardware().value_or("none"), c.hardware);
        EXPECT_EQ(Device::isIpad(), c.isIpad);
        EXPECT_EQ(Device::hasNotch(), c.hasNotch);
        EXPECT_EQ(Device::hasDynamicIsland(), c.hasIsland);
    }
    // Covers the Linux rows too: their version "-1" is an expected answer and is not logged,
    // unlike the Windows string without a number in the next test.
    EXPECT_THAT(device.log.problems, testing::IsEmpty());
}

TEST_F(DeviceTest, AnUnreadableVersionIsLogged) {
    device.screen.os = "Windows";
    EXPECT_EQ(Device::osVersion(), "-1");
    EXPECT_TRUE(device.log.contains("[Device] <ERROR> OS バージョンの取得に失敗。"));
}

// A wrong case, an unlisted model, a mere prefix and the empty string all give "unknown".
TEST(IosHardware, MatchesExactly) {
    EXPECT_EQ(IosHardware::find("iPad13,8"), IosHardware::iPad_Pro_129_5th);
    for (const char* identifier : {"iphone14,7", "iPhone1,1", "iPad13,", ""}) {
        EXPECT_EQ(IosHardware::find(identifier), "unknown") << identifier;
    }
    // The raw identifier does not count as a hardware name, although the phone that reports it has
    // a notch in the table above.
    EXPECT_FALSE(IosHardware::hasNotch("iPhone14,7"));
}

// The margins are in units of the 640 × 1120 layout. In the first iOS row the scale is 1170 / 640
// = 1.828125, so the screen is 1385.03 units high and half of the surplus is 132.51. The unsafe
// 141 pixels at the top take away 77.13, leaving 55.38; the 102 at the bottom take 55.79, leaving
// 76.72. In the second row height sets the scale, there is no surplus, and the margins turn
// negative.
TEST_F(DeviceTest, MarginsFollowTheSafeArea) {
    // Android splits the surplus of the safe height evenly: 2337 / 1.6875 = 1384.89, less 1120,
    // halved is 132.44 at both ends. The taller Android screen would get 222.22 and is held at
    // 150. On Windows the width alone gives the scale, 1920 / 640 = 3, and both margins are 0.
    const struct {
        DeviceKind kind;
        platform::PixelSize screen;
        int safeTop, safeHeight;
        double scale, top, bottom;
    } cases[] = {
        {DeviceKind::IOS, {1170, 2532}, 141, 2289, 1.828125, 55.38, 76.72},
        {DeviceKind::IOS, {1620, 2160}, 48, 2088, 1620.0 / 840, -24.89, -12.44},
        {DeviceKind::IOS, {720, 1260}, 0, 1260, 1.125, 0, 0},
        {DeviceKind::ANDROID, {1080, 2400}, 63, 2337, 1.6875, 132.44, 132.44},
        {DeviceKind::ANDROID, {1080, 2640}, 0, 2640, 1.6875, 150, 150},
        {DeviceKind::WINDOWS, {1920, 1080}, 0, 1040, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.height);
        device.screen = standin::deviceProfile(c.kind, c.screen);
        device.screen.safeArea = {0, c.safeTop, c.screen.width, c.safeHeight};
        const Host fresh(device.platform());
        Device::display().setup({0, 0, 640, 1120});
        EXPECT_DOUBLE_EQ(Device::display().screenScale(), c.scale);
        // The table rounds the margins to two decimals, hence the tolerance.
        EXPECT_NEAR(Device::display().adjustTop(), c.top, 0.01);
        EXPECT_NEAR(Device::display().adjustBottom(), c.bottom, 0.01);
    }
}

TEST_F(DeviceTest, MarginsBeforeSetupWarn) {
    EXPECT_EQ(Device::display().adjustTop(), 0);
    EXPECT_TRUE(device.log.contains("[DisplayInfo] <WARNING> safeArea() @ Not initialize."));
}

}  // namespace
}  // namespace tarnkit
