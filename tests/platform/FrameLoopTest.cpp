/*
 * Runs the frame loop without a screen or real time: SDL's dummy driver provides the window and a
 * manual clock the time. Tests push events into SDL's queue, let the loop step, and then look at
 * the window's pixels, the tick count or the notes gathered in `heard`. `runFor` advances the
 * clock before each step, so a test decides exactly how late each pass comes.
 */
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "platform/desktop/DesktopLifecycle.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/StageLayout.h"
#include "platform/desktop/Window.h"
#include "standin/ManualClock.h"
#include "standin/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t BLACK = 0;

/// A window in memory that shows the stage at half size, with bars 40 pixels wide to its left and right.
class FrameLoopTest : public testing::Test {
protected:
    static Window openWindow() {
        // Has to come before the window opens, and with override priority so that the environment
        // cannot choose another driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return Window("test", STAGE, {400, 560});
    }

    std::shared_ptr<engine::Container> addBox(engine::Rect box, std::uint32_t color) {
        auto holder = runtime.stage().emplaceChild<engine::Container>();
        holder->emplaceChild<engine::Shape>(engine::Figure{.box = box, .fill = engine::Color::rgb(color)});
        return holder;
    }

    // One step for each `msPerPass`; a time that is no multiple of it is overshot, as 10 ms in
    // passes of 3 takes four passes and 12 ms.
    void runFor(int ms, int msPerPass = 1) {
        for (int passed = 0; passed < ms; passed += msPerPass) {
            clock.advance(msPerPass);
            loop.step();
        }
    }

    static SDL_Window* sdlWindow() {
        // Windows of earlier tests may have used up the lower ids, so the search counts upwards.
        // It ends only if a window is open.
        for (Uint32 id = 1;; ++id) {
            if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
        }
    }

    static std::uint32_t shownAt(int x, int y) {
        const SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow());
        // `pitch` is in bytes and a pixel takes four of them, so dividing by 4 gives pixels to a
        // row. The mask drops the byte that holds no colour.
        return static_cast<const std::uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] & 0xFFFFFF;
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushWindow(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void pushKey(SDL_Keycode key, Uint8 repeat = 0) {
        push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }
    static void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        push({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
    }
    static void pushClick(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        pushButton(SDL_MOUSEBUTTONDOWN, x, y, button, device);
        pushButton(SDL_MOUSEBUTTONUP, x, y, button, device);
    }

    std::function<void()> note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    // Positions are noted in stage units, not window pixels, so the expected texts also check the
    // conversion.
    engine::Subscription notePointer(engine::Container& target) {
        return target.onPointer([this](const engine::PointerEvent& event) {
            const auto at = fmt::format("{},{}", event.stage.x, event.stage.y);
            if (event.type == engine::PointerType::PRESS) heard.push_back("press " + at);
            if (event.type == engine::PointerType::RELEASE) heard.push_back("release " + at);
            if (event.type == engine::PointerType::ROLL_OUT) heard.push_back("out");
        });
    }

    // The order of these members counts: each of the library, runtime and loop is built from ones
    // declared above it.
    standin::TemporaryFolder noArt;
    engine::Library library{noArt.path()};
    engine::Runtime runtime{library};
    Window window = openWindow();
    DesktopLifecycle lifecycle;
    standin::ManualClock clock;
    int polls = 0;
    FrameLoop loop{window, runtime, lifecycle, clock, [this] { ++polls; }};
    std::vector<std::string> heard;
};

TEST_F(FrameLoopTest, Ticks24TimesASecondAndNeverCatchesUp) {
    // At 24 a second a tick is due every 41.67 ms, and 9,990 ms hold 239.76 of those, so the first
    // comes at the start and not after a full period. Passes of 3 ms never hit the moment exactly;
    // if each tick counted its period from the late pass before it, they would come every 42 ms
    // and make about 238.
    runFor(9'990, 3);
    EXPECT_EQ(runtime.tickCount(), 240u);

    // The gap is worth 120 ticks, but one is all that may follow. The 35 ms after it are shorter
    // than a period, so no second tick falls due.
    clock.advance(5'000);
    runFor(35);
    EXPECT_EQ(runtime.tickCount(), 241u);
}

TEST_F(FrameLoopTest, AtFrameRateZeroEverythingButTicksGoesOn) {
    runtime.setFrameRate(0);
    const auto frames = runtime.onFrame(note("frame"));
    const auto timer = runtime.setTimeout(50, [&] { addBox(STAGE, RED); });
    runFor(100);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(polls, 200) << "before and after the timers of each frame";
    EXPECT_EQ(shownAt(200, 280), RED);
}

TEST_F(FrameLoopTest, ShowsTheStageBetweenBlackBarsThroughChangesAndResizing) {
    // Reaches 500 units beyond the stage on every side, so the bars stay black only if drawing is
    // clipped to the stage.
    addBox(STAGE.inflated(500), RED);
    const auto box = addBox({0, 0, 100, 100}, BLUE);
    runFor(50);
    // The stage fills columns 40 to 359. These are the pixels on either side of both edges; row 25
    // is stage row 50, inside the blue box.
    EXPECT_THAT((std::vector{shownAt(39, 25), shownAt(40, 25), shownAt(359, 25), shownAt(360, 25)}),
                ElementsAre(BLACK, BLUE, RED, BLACK));

    // The box now fills the lower right corner. Its left edge, 540, is shown at 40 + 540 / 2 =
    // 310, so column 309 is still red.
    box->setPosition({540, 1020});
    runFor(50);
    EXPECT_THAT((std::vector{shownAt(40, 25), shownAt(309, 559), shownAt(310, 559)}), ElementsAre(RED, RED, BLUE));

    // Now the width decides: 160 / 640 is a quarter, the stage is 280 pixels high, and the other
    // 120 make bars of 60 above and below.
    SDL_SetWindowSize(sdlWindow(), 160, 400);
    runFor(50);
    EXPECT_THAT((std::vector{shownAt(0, 59), shownAt(0, 60), shownAt(159, 339), shownAt(159, 340)}),
                ElementsAre(BLACK, RED, BLUE, BLACK));
}

TEST_F(FrameLoopTest, ThePointerReachesOnlyWhatIsShown) {
    const auto pointer = notePointer(*addBox(STAGE.inflated(500), RED));
    // Column 20 lies in the left bar, so this click reaches nothing, and neither does the right
    // button's below.
    pushClick(20, 100);
    pushClick(90, 100, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONDOWN, 90, 100);
    pushWindow(SDL_WINDOWEVENT_LEAVE);
    // The button is still held, so the pointer is followed outside the window. Doubling gives
    // (-680, 300), which is brought back to the stage's edge at (0, 300).
    push({.motion = {.type = SDL_MOUSEMOTION, .x = -300, .y = 150}});
    loop.step();
    EXPECT_EQ(runtime.pointerPosition(), (engine::Point{0, 300}));

    pushButton(SDL_MOUSEBUTTONUP, -300, 150);
    // The same click made by a finger. A finger that lifts is no longer over anything, hence the
    // "out" that the mouse's release did not cause.
    pushClick(90, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    loop.step();
    EXPECT_THAT(heard, ElementsAre("press 100,200", "release 0,300", "press 100,200", "release 100,200", "out"));
}

TEST_F(FrameLoopTest, TheKeyboardIsOpenOnlyWhileAFieldIsEdited) {
    const auto field = runtime.stage().emplaceChild<engine::TextField>(engine::Rect{0, 0, 640, 100});
    field->setEditable(true);
    loop.step();
    EXPECT_FALSE(SDL_IsTextInputActive());

    // Shown at half size behind the bar, this is (320, 50) on the stage, inside the field.
    pushClick(200, 25);
    loop.step();
    EXPECT_TRUE(SDL_IsTextInputActive());
    push({.text = {.type = SDL_TEXTINPUT, .text = "お嬢様"}});
    // Takes away one whole character, not one of its three bytes. Return then ends the editing,
    // which closes the keyboard.
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_RETURN);
    loop.step();
    EXPECT_EQ(field->text(), "お嬢");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(FrameLoopTest, WindowEventsBecomeTheLifeCycle) {
    const Subscription listeners[] = {
        lifecycle.activated.connect(note("activated")), lifecycle.deactivated.connect(note("deactivated")),
        lifecycle.backKeyPressed.connect(note("back")), lifecycle.exiting.connect(note("exiting"))};
    // Losing the focus alone is no deactivation, and maximizing a window that is already active is
    // no activation, so neither is heard.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MAXIMIZED);
    pushKey(SDLK_ESCAPE);
    // A key held down repeats, but counts as one press of the back key.
    pushKey(SDLK_ESCAPE, 1);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_MAXIMIZED);
    push({.type = SDL_QUIT});
    // Queued behind the quit event, so it must not be heard any more. The run also ends before its
    // first tick.
    pushKey(SDLK_ESCAPE);

    EXPECT_EQ(loop.run(), 0);
    EXPECT_THAT(heard, ElementsAre("back", "deactivated", "activated", "exiting"));
    EXPECT_EQ(runtime.tickCount(), 0u);
}

TEST_F(FrameLoopTest, AListenerThatThrowsIsReportedAndTheWindowStillCloses) {
    runtime.setErrorHandler([&](std::string_view error) { heard.emplace_back(error); });
    // The exception must end up in the error handler and neither escape `run` nor keep it from
    // returning 0.
    const auto listener = lifecycle.exiting.connect([] { throw std::runtime_error("broken"); });
    push({.type = SDL_QUIT});
    EXPECT_EQ(loop.run(), 0);
    EXPECT_THAT(heard, ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace platform
