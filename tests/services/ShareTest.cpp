/*
 * Checks sharing from both ends: how the app suspends itself around a phone's share sheet, and how
 * the desktop's replacement saves the picture, copies the text and shows a notice. On the phone it
 * is the sheet's closing, handled in the next step, that lets the game go on. On the desktop the
 * notice closes at a tap or after NOTICE_MS, and the fixture records the outcome and counts the
 * closings through two signals.
 */
#include "engine/display/BitmapData.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "server/SysUtil.h"
#include "services/Launch.h"

namespace services {
namespace {

using server::SysUtil::openShare;
using testing::HasSubstr;
using testing::Not;

TEST(Share, TheAppIsSuspendedUntilTheSheetClosesAndDoesNotRestartHoweverLongThatTakes) {
    Launch app;
    app.toTitle();
    app.leaveTitle();
    // Without a standing answer the sheet stays open until the test closes it.
    app.phone.shareSheet.sheet.standingAnswer.reset();
    openShare("見て", std::make_shared<engine::BitmapData>(8, 8));
    EXPECT_THAT(app.phone.shareSheet.opened,
                testing::ElementsAre(testing::FieldsAre("見て", testing::StartsWith("\x89PNG"), "")));

    // Twenty minutes is more than the fifteen after which an ordinary absence restarts the app at
    // the title.
    app.passTime(20 * 60'000);
    app.resume();
    app.phone.shareSheet.sheet.answer(false);
    // Polling delivers the outcome, yet the flag stays set until the following step.
    app.device.poll();
    EXPECT_EQ(app.main().chudanFlg, 1) << "neither the system's resume nor the outcome ends it";
    app.step();
    EXPECT_EQ(app.main().chudanFlg, 0) << "the sheet's closing does";
    EXPECT_FALSE(app.device.log.contains("rebootCallback"));
}

TEST(Share, ASheetThatDoesNotOpenLeavesTheAppRunning) {
    // Both cases must leave the app running, but an error is logged only where sharing is
    // supported and opening fails.
    for (const bool isSupported : {true, false}) {
        Launch app;
        app.phone.shareSheet.supported = isSupported;
        app.phone.shareSheet.failsToOpen = true;
        app.toTitle();
        openShare("見て");
        EXPECT_EQ(app.device.log.contains("toShare でERROR発生"), isSupported);
        EXPECT_EQ(app.runtime().frameRate(), 24);
        app.suspend();
        app.resume();
        EXPECT_EQ(app.main().chudanFlg, 0) << "and the system's resume counts again";
    }
}

/// The desktop's own sheet, over a game that is suspended.
struct DesktopShareTest : testing::Test, Launch {
    // The game is suspended as it would be during a share, so the notice has to react to taps and
    // time on its own.
    DesktopShareTest() : Launch(DeviceKind::WINDOWS) {
        toTitle();
        suspend();
    }

    // Null when no notice is on the stage, so message() may be called only while one is up.
    engine::Clip* notice() { return dynamic_cast<engine::Clip*>(runtime().stage().find("ShareNotice")); }
    std::string message() { return notice()->textField("message").text(); }
    std::optional<std::string> savedPicture(const char* name) {
        return device.files.read(device.files.picturesFolder() / name);
    }

    platform::DesktopShareSheet sheet{device.files, device.clipboard, device.clock};
    std::optional<platform::ShareSheet::Outcome> outcome;
    int closings = 0;
    // Declared after the sheet and the values they write to, the subscriptions are destroyed
    // first.
    const platform::Subscription finished =
        sheet.finished.connect([this](const auto& result) { outcome = result.outcome; });
    const platform::Subscription closed = sheet.closed.connect([this] { ++closings; });
};

TEST_F(DesktopShareTest, SavesThePictureCopiesTheTextAndClosesAtAClickOrByItself) {
    // A fixed clock makes the file names below predictable.
    device.clock.setUnixMs(standin::ManualClock::START_UNIX_MS);
    sheet.open({.text = "見て", .png = "one", .link = "link"});
    EXPECT_EQ(device.clipboard.text(), "見て link");
    EXPECT_THAT(message(), testing::AllOf(HasSubstr("保存いたしました"), HasSubstr("クリップボード")));
    EXPECT_EQ(engine::charactersMissingFromFont(message()), "");
    EXPECT_EQ(closings, 0);
    tap({320, 746});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(notice());

    // With no text to share, the clipboard keeps what the first share put there and the notice
    // does not mention it.
    sheet.open({.png = "two"});
    EXPECT_EQ(device.clipboard.text(), "見て link");
    EXPECT_THAT(message(), Not(HasSubstr("クリップボード")));
    passTime(sheet.NOTICE_MS);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(outcome, platform::ShareSheet::Outcome::COMPLETED);

    EXPECT_EQ(savedPicture("Tivalune-20250401-120000.png"), "one");
    // Both pictures fall in the same second; the suffix keeps the second from overwriting the
    // first.
    EXPECT_EQ(savedPicture("Tivalune-20250401-120000-2.png"), "two");
}

TEST_F(DesktopShareTest, SaysSoWhenThePictureCannotBeSaved) {
    device.files.failWrites = true;
    sheet.open({.text = "見て", .png = "one"});
    EXPECT_THAT(message(), HasSubstr("保存できませんでした"));
    // A failed save does not hold the notice open: it still closes by itself, once.
    passTime(sheet.NOTICE_MS);
    EXPECT_EQ(outcome, platform::ShareSheet::Outcome::FAILED);
    EXPECT_EQ(closings, 1);
}

TEST_F(DesktopShareTest, TheGameCanEndWhileTheNoticeIsUp) {
    sheet.open({.text = "見て"});
    toTitle();
    // The notice has already gone with the game, so the time that would have closed it passes
    // without a closing signal.
    passTime(sheet.NOTICE_MS);
    EXPECT_FALSE(notice());
    EXPECT_EQ(closings, 0);
}

}  // namespace
}  // namespace services
