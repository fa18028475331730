/*
 * Follows a pop-up through opening, standing open and closing, and checks how a region of a clip
 * becomes a bitmap. Opening and closing are animations, so a test asks for one and then steps the
 * app until getIsStat() or the callback shows that it has ended. The close button, closeCommon()
 * and dogaCloseCommon() are separate ways out with different rules.
 */
#include "shell/BasePop.h"
#include "shell/ButtonManager.h"
#include "shell/ShellTest.h"
#include "shell/Tutility.h"
#include "tarnkit/utility/BitmapUtil.h"

namespace shell {
namespace {

constexpr engine::Point BUTTON{100, 200};

// Makes the two inherited methods public so that the fixture can call them.
struct PlainPop final : BasePop {
    explicit PlainPop(std::string_view symbol = "popup", PopFrames frames = {}) : BasePop(symbol, frames) {}

    using BasePop::addCloseButton;
    using BasePop::openCommon;
};

struct BasePopTest : RunningShellTest {
    BasePopTest() {
        // The callback belongs to closing: a "shown" among the events would mean that it ran while
        // the pop-up was still up.
        pop->setCallBackFunction([this] { events.push_back(pop->visible() ? "shown" : "hidden"); });
    }

    void addCloseButton() {
        pop->addCloseButton(
            addSquare(*pop, BUTTON), [this] { pop->closeCommon(); }, ButtonManager::PRESS_SCALE);
    }
    void open() {
        pop->openCommon();
        ASSERT_TRUE(app.waitUntil([&] { return pop->getIsStat() == 1; }, 12));
    }

    std::shared_ptr<PlainPop> pop = app.scene().emplaceChild<PlainPop>();
};

TEST_F(BasePopTest, OpensAndClosesByItsButtonAsOftenAsAsked) {
    addCloseButton();
    app.step(30);
    EXPECT_FALSE(pop->visible());
    for (int round = 0; round < 2; ++round) {
        open();
        // Opening an open pop-up changes nothing; it stays on frame 10.
        pop->openCommon();
        app.step(30);
        EXPECT_EQ(pop->currentFrame(), 10);

        app.tap(BUTTON);
        EXPECT_EQ(pop->getIsStat(), 0);
        // Reads the flag and clears it, so the second round starts from 0 again.
        EXPECT_EQ(std::exchange(pop->closeFlg, 0), 1);
        app.step(30);
        EXPECT_THAT(takeEvents(), testing::ElementsAre("hidden"));
        EXPECT_EQ(pop->x(), 2000);
    }
}

TEST_F(BasePopTest, OnlyTheVideoCloseInterruptsAnAnimation) {
    pop->openCommon();
    app.step(3);
    // Three frames into the opening this call is ignored, and the pop-up still ends up open.
    pop->closeCommon();
    app.step(30);
    EXPECT_EQ(pop->getIsStat(), 1);

    pop->closeCommon();
    EXPECT_EQ(pop->closeFlg, 0) << "it has no close button";
    app.step(30);
    pop->delateCallBackFunction();
    pop->openCommon();
    // Cuts off the opening that has just begun. The callback was removed before, so the first
    // close remains the only event.
    pop->dogaCloseCommon();
    app.step(30);
    EXPECT_FALSE(pop->visible());
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(BasePopTest, ASlowerTimelineEndsOnItsOwnFrames) {
    pop = app.scene().emplaceChild<PlainPop>("popup_slow", PopFrames{.openEnd = 12, .closeEnd = 23});
    open();
    EXPECT_EQ(pop->currentFrame(), 12);
}

TEST_F(BasePopTest, TheCloseCallbackMayDestroyThePopUp) {
    addCloseButton();
    pop->setCallBackFunction([this] {
        // Runs from inside the pop-up's own close and gives up both the scene's reference and the
        // test's.
        pop->_remove();
        pop->removeFromParent();
        pop.reset();
    });
    open();
    app.tap(BUTTON);
    app.step(30);
    EXPECT_EQ(pop, nullptr);
}

using PictureTest = RunningShellTest;

TEST_F(PictureTest, ARegionIsDrawnInTheClipsOwnCoordinatesAndRoundedDown) {
    engine::Container& square = addSquare(app.scene(), {300, 300});
    square.hide();
    // 20.4 × 2 = 40.8 gives 40 pixels. Pixel (18, 22) lies at 40 + 9 = 49 and -60 + 11 = -49,
    // inside the square's edge at 50; 22 across gives 51 and 18 down gives -51, both outside.
    const auto region = Tutility::mcToBitmapData(square, 40, -60, 20.4, 20, 2);
    const engine::Image image = region->toImage();

    EXPECT_EQ(image.width, 40);
    EXPECT_EQ(image.colorAt(18, 22).alpha, 255);
    EXPECT_EQ(image.colorAt(22, 22).alpha, 0);
    EXPECT_EQ(image.colorAt(18, 18).alpha, 0);

    // Resizing rounds up instead: 40 × 0.26 = 10.4 gives 11. Column 3 comes from about 11.5,
    // inside the square, and column 7 from about 26.9, outside.
    const engine::Image small = tarnkit::BitmapUtil::resize(*region, 0.26, 0.5)->toImage();
    EXPECT_EQ(small.width, 11);
    EXPECT_EQ(small.colorAt(3, 12).alpha, 255);
    EXPECT_EQ(small.colorAt(7, 12).alpha, 0);
}

}  // namespace
}  // namespace shell
