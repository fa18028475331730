/*
 * Checks how the store's troubles reach the player: as a screen with a button that covers the
 * game, and as a passing line over it. The screen is laid out on three kinds of device and tried
 * at its corners and its button. The line is provoked by refusing writes to the save folder, and
 * then followed through time and a scene change until a write succeeds.
 */
#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "harness/App.h"
#include "save/BaseSharedObject.h"
#include "save/ErrorScreen.h"
#include "save/ErrorTexts.h"
#include "shell/BaseLoading.h"
#include "support/ReadOnlyFolder.h"
#include "tarnkit/core/DisplayInfo.h"
#include "tarnkit/utility/Device.h"

namespace save {
namespace {

using platform::DeviceKind;

/// The screen is modal by its background alone, so that must reach every edge, and its words and button the safe area.
TEST(ErrorScreen, TakesEveryTapOnAnyScreenAndKeepsItsWordsInTheSafeArea) {
    const struct {
        DeviceKind kind;
        platform::PixelSize screen;
    } cases[] = {
        {DeviceKind::IOS, {1179, 2556}}, {DeviceKind::ANDROID, {1080, 2400}}, {DeviceKind::WINDOWS, {640, 1120}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.height);
        harness::App app({.device = c.kind, .screen = c.screen});
        app.waitForScene(shell::SceneId::TITLE);
        ErrorScreen screen(app.main());
        int pressed = 0;
        screen.show(errorTexts::saveUnreadable(11, std::nullopt), errorTexts::RESTORE_BUTTON, [&] { ++pressed; });
        app.step();

        const auto& shown = dynamic_cast<const engine::Container&>(*app.main().find("saveErrorScreen"));
        const engine::Rect whole = app.visibleStage();
        // Two opposite corners, one unit inside the edges, stand for the whole area; what is
        // picked there must belong to the error screen and not to the title behind it.
        for (const engine::Point corner :
             {engine::Point{whole.x + 1, whole.y + 1}, {whole.right() - 1, whole.bottom() - 1}}) {
            EXPECT_TRUE(shown.contains(*app.runtime().pick(corner))) << corner.x << ", " << corner.y;
        }
        const engine::Rect safe = tarnkit::Device::display().safeArea();
        // The words must not begin above the safe area, nor the button end below it.
        EXPECT_GE(shown.find("message")->globalBounds().y, safe.y);
        const engine::DisplayObject& button = *shown.find("button");
        EXPECT_LE(button.globalBounds().bottom(), safe.bottom());
        EXPECT_GE(button.globalBounds().height, 80);
        app.tap(button.globalBounds().centre());
        EXPECT_EQ(pressed, 1);
    }
}

/// The line over the game, while it is shown.
const engine::Clip* shownNotice(const shell::Main& main) {
    const auto* notice = dynamic_cast<const engine::Clip*>(main.find("unsavedNotice"));
    // Being found is not enough: the line counts as shown only while it is attached to a parent
    // and visible.
    return notice && notice->parent() && notice->visible() ? notice : nullptr;
}

TEST(ErrorScreen, TellsOfAFailedWriteOverTheGameAtOnceAndAtEachSceneChangeUntilOneSucceeds) {
    harness::App app;
    app.waitForScene(shell::SceneId::TITLE);
    shell::Main& main = app.main();
    {
        // Writes fail while this object lives; the end of the block lets them through again.
        const support::ReadOnlyFolder readOnly(app.device.files.storageFolder());
        main.so->data["playing"] = "on";
        EXPECT_FALSE(main.so->flush());
        app.step();
        const engine::Clip* notice = shownNotice(main);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->textField("words").text(), "書き込む権限がなく、進行状況を保存できていません");
        // The last child is drawn on top.
        EXPECT_EQ(main.children().back().get(), notice);
        // Three seconds' worth of frames.
        app.step(3 * main.fps);
        EXPECT_FALSE(shownNotice(main)) << "it passes";

        // A scene change tries the write again, so the line must come back although nothing new
        // was stored.
        main.sceneController->toScene(shell::SceneId::SELECT);
        ASSERT_TRUE(app.waitUntil([&] { return shownNotice(main); }));
        app.step();
        EXPECT_TRUE(main.sceneController->loading->isShown());
        EXPECT_EQ(main.children().back().get(), shownNotice(main)) << "over the curtain";
        app.waitForScene(shell::SceneId::SELECT);
    }
    // Lets the line from the last scene change run out, since it would otherwise still be there
    // for the check after the next one.
    app.step(3 * main.fps);
    app.goTo(shell::SceneId::TITLE);
    EXPECT_FALSE(shownNotice(main)) << "nothing once the write has gone through";
    EXPECT_EQ(main.so->data["playing"], Value("on"));
    app.restart();
    EXPECT_EQ(app.main().so->data["playing"], Value("on"));
}

}  // namespace
}  // namespace save
