/*
 * Sends presses, moves and releases to squares in the scene and checks which handlers run, when
 * and with what data, from plain click handling up to buttons and tap ripples. Handlers do not run
 * inside the pointer event: they wait until time passes, so a test must step or pass time before
 * it looks. The fixtures build on each other and collect labels in a shared event list, whose
 * order is the order of the calls.
 */
#include "shell/ButtonManager.h"
#include "shell/EffectMC.h"
#include "shell/MyClickManager.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

using engine::Point;
using engine::PointerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the fixture's square, which reaches 50 to each side.
constexpr Point INSIDE{100, 200};
constexpr Point OUTSIDE{400, 600};

struct PointerTest : RunningShellTest {
    PointerHandler note(const char* what) {
        return [this, what] { events.push_back(what); };
    }

    engine::Container& square = addSquare(app.scene(), INSIDE);
    MyClickManager& clicks = *main().myClickManager;
};

TEST_F(PointerTest, HandlersRunAfterTheEventInOrderAndTheFirstRegistrationWins) {
    clicks.addEventListenerDownUp(square, note("down"), note("up"));
    // The object already has a handler for the release, so this one is never called.
    clicks.addEventListener(square, note("late"));
    // Sent straight to the runtime, so that no time passes between the two events and the check.
    app.runtime().pointerDown(INSIDE);
    app.runtime().pointerUp(INSIDE);
    EXPECT_THAT(events, IsEmpty());

    app.passTime(1);
    EXPECT_THAT(events, ElementsAre("down", "up"));
}

TEST_F(PointerTest, LeavingTheObjectCancelsTheClick) {
    clicks.addEventListener(square, note("click"));
    clicks.addEventListenerOut(square, note("out"));
    app.press(INSIDE);
    app.moveTo(OUTSIDE);
    // Coming back before the release does not revive the click.
    app.moveTo(INSIDE);
    app.release(INSIDE);
    EXPECT_THAT(takeEvents(), ElementsAre("out"));

    // A press that began elsewhere makes no click when it is released on the object.
    app.drag(OUTSIDE, INSIDE);
    EXPECT_THAT(takeEvents(), IsEmpty());
    app.tap(square);
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
}

TEST_F(PointerTest, ADragReportsEveryFrameAwayFromThePress) {
    std::vector<Point> moves;
    clicks.addEventListener(square, note("up"));
    clicks.addEventListenerMove(square, [&](const PointerEvent& event) { moves.push_back(event.local); });
    app.press(INSIDE);
    app.step(2);
    EXPECT_THAT(moves, IsEmpty());

    app.moveTo(INSIDE + Point{10, -5});
    app.step(2);
    // The pointer moved once, yet both steps report it. The position is relative to the square's
    // own origin, hence (10, -5).
    EXPECT_THAT(moves, ElementsAre(Point{10, -5}, Point{10, -5}));

    // The suspension ends the reports, so two further steps add none, but the release is still
    // heard.
    app.suspend();
    app.resume();
    app.step(2);
    app.release(INSIDE);
    EXPECT_EQ(moves.size(), 2U);
    EXPECT_THAT(events, ElementsAre("up"));
}

TEST_F(PointerTest, APressResetsTheTintOfOrdinaryObjectsOnly) {
    const auto tint = engine::ColorTransform::tint(engine::Color::rgb(0xFF0000), 0.5);
    engine::Container& unseen = addSquare(app.scene(), OUTSIDE);
    unseen.setAlpha(0);
    // Three kinds of target: an ordinary object, one with alpha 0 and the scene itself. The press
    // clears the tint of the first alone.
    for (engine::Container* object : {&square, &unseen, static_cast<engine::Container*>(&app.scene())}) {
        object->setColorTransform(tint);
        clicks.addEventListener(*object, [] {});
    }
    app.tap(INSIDE);
    app.tap(OUTSIDE);

    EXPECT_EQ(square.colorTransform(), engine::ColorTransform{});
    EXPECT_EQ(unseen.colorTransform(), tint);
    EXPECT_EQ(app.scene().colorTransform(), tint);
}

TEST_F(PointerTest, RemovingAllKeepsOnlyTheTargetsOwnKeys) {
    engine::Container& inner = addSquare(square, {0, 100});
    for (engine::Container* object : {&square, &inner}) {
        clicks.setKey(*object, 7);
        clicks.setKeySUB(*object, 8);
        clicks.addEventListener(*object, note("old"));
    }
    // Removes the handlers of the square and of the one inside it, but the inner one loses its
    // keys as well.
    clicks.removeEventListenerAll(square);

    std::vector<int> keys;
    // Both keys go into one number: 7 × 10 + 8 = 78 for the square. A tap on the inner square also
    // arrives here, with that object's missing keys read as 0.
    clicks.addEventListener(
        square, [&](const PointerEvent& e) { keys.push_back(clicks.getKey(e) * 10 + clicks.getKeySUB(e)); });
    app.tap(INSIDE);
    app.tap(inner);
    EXPECT_THAT(keys, ElementsAre(78, 0));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerTest, NoWaitingCallReachesARemovedOrDestroyedObject) {
    engine::Container& doomed = addSquare(app.scene(), OUTSIDE);
    // The down handler takes the registration away while the up handler is already waiting; in the
    // second case the object itself is destroyed.
    clicks.addEventListenerDownUp(
        square, [&] { clicks.removeEventListener(square); }, note("removed"));
    clicks.addEventListenerDownUp(
        doomed, [&] { doomed.removeFromParent(); }, note("destroyed"));
    for (const Point point : {INSIDE, OUTSIDE}) {
        app.runtime().pointerDown(point);
        app.runtime().pointerUp(point);
        app.step();
    }
    EXPECT_THAT(events, IsEmpty());
}

struct ButtonTest : PointerTest {
    void makeButton(PointerHandler handler, int key = ButtonManager::NO_KEY) {
        buttons.addEventListenerDownUp(square, std::move(handler), ButtonManager::PRESS_SCALE, key);
    }
    /// A tap that takes no time.
    void tapAfter(int ms) {
        // The time passes before the press, so it is the gap since the previous tap or the
        // registration.
        app.passTime(ms);
        app.press(INSIDE);
        app.release(INSIDE);
    }
    int clicksHeard() const { return app.device.audio.count("SE_BUTTON"); }

    ButtonManager& buttons = *main().buttonManager;
};

TEST_F(ButtonTest, ShrinksButKeepsItsReachThenActsAndSounds) {
    // Mirrored, to check that shrinking keeps the sign: -1 × 0.9 = -0.9.
    square.setScaleX(-1);
    int key = 0;
    // Gives -1 if the sound has already been played, so a key of 3 also shows that the action
    // comes before the sound.
    makeButton([&](const PointerEvent& event) { key = clicksHeard() == 0 ? clicks.getKey(event) : -1; }, 3);
    app.passTime(100);
    // Just inside the full half-width of 50 but outside the shrunken 45. The small move would
    // count as leaving if the reach shrank with the picture.
    const Point edge = INSIDE + Point{49, 0};
    app.press(edge);
    app.moveTo(edge + Point{0, 1});
    EXPECT_DOUBLE_EQ(square.scaleX(), -0.9);
    EXPECT_EQ(key, 0);

    app.release(edge);
    EXPECT_EQ(square.scaleX(), -1);
    EXPECT_EQ(key, 3);
    EXPECT_EQ(clicksHeard(), 1);
}

TEST_F(ButtonTest, TheGuardRunsFromTheLastAcceptedPress) {
    int actions = 0;
    makeButton([&] { ++actions; });
    // The taps fall at 99, 100, 160, 220 and 320 ms. The one at 160 is refused, 60 after the last
    // accepted press; the one at 220 is accepted, 120 after it. If refused presses restarted the
    // guard, 220 would be refused as well.
    for (const auto& [afterMs, total] : {std::pair{99, 0}, {1, 1}, {60, 1}, {60, 2}, {100, 3}}) {
        tapAfter(afterMs);
        EXPECT_EQ(actions, total) << afterMs;
    }
    EXPECT_EQ(clicksHeard(), 3);
}

TEST_F(ButtonTest, SlidingOffRestoresItWithoutActing) {
    makeButton(note("action"));
    app.passTime(100);
    app.press(INSIDE);
    app.moveTo(OUTSIDE);
    // The size comes back on leaving, not at the release.
    EXPECT_EQ(square.scaleX(), 1);
    app.moveTo(INSIDE);
    app.release(INSIDE);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(clicksHeard(), 0);
}

TEST_F(ButtonTest, RegisteringAgainStartsAfresh) {
    makeButton(note("silent"));
    // The changed sound belongs to this registration; the next one has the usual click again.
    buttons.changeSoundEfect(square, "");
    tapAfter(100);
    // Called on the scene, it also reaches the button inside it, so the next tap does nothing.
    buttons.removeEventListenerAll(app.scene());
    tapAfter(100);
    EXPECT_EQ(clicksHeard(), 0);

    makeButton(note("again"));
    // Refused although the last press is 100 ms ago, because registering starts the guard anew.
    tapAfter(0);
    tapAfter(100);
    EXPECT_THAT(events, ElementsAre("silent", "again"));
    EXPECT_EQ(clicksHeard(), 1);
}

TEST_F(ButtonTest, AHandlerMayUnregisterAndDestroyItsButton) {
    makeButton([&] {
        // The button is gone when the handler returns, so nothing may use it after that, and its
        // click stays silent.
        buttons.removeEventListenerSingle(square);
        square.removeFromParent();
        events.push_back("gone");
    });
    tapAfter(100);
    EXPECT_THAT(events, ElementsAre("gone"));
    EXPECT_EQ(clicksHeard(), 0);
}

struct TapEffectTest : PointerTest {
    /// Where ripples are playing, back to front.
    std::vector<Point> ripples() {
        std::vector<Point> places;
        for (const auto& child : main().children()) {
            const auto* ripple = dynamic_cast<const EffectMC*>(child.get());
            // Being a child of the app is not enough; a ripple counts while it is displayed and
            // visible.
            if (ripple && ripple->isDisp() && ripple->visible()) places.push_back(ripple->position());
        }
        return places;
    }
    void click(Point point) {
        app.press(point);
        app.release(point);
    }
};

TEST_F(TapEffectTest, TheLastTapOfAFrameRipplesOnTopForASecond) {
    const Point second = INSIDE + Point{5, 5};
    click(second);
    click(INSIDE);
    app.step();
    // The ripple lies above the square but lets taps through to it.
    EXPECT_EQ(app.runtime().pick(INSIDE), &square);
    // The two clicks of the first frame left a single ripple, at the later one. This click adds a
    // second, which must be the last child to be drawn on top.
    click(second);
    app.step();
    EXPECT_THAT(ripples(), ElementsAre(INSIDE, second));
    EXPECT_EQ(main().children().back()->position(), second);

    // 24 steps after the first ripple began, one second at 24 frames a second, it is gone, while
    // the second, a step younger, still plays.
    app.step(22);
    EXPECT_THAT(ripples(), ElementsAre(second));
}

TEST_F(TapEffectTest, ATapOnTheCurtainIsDropped) {
    scenes().toScene(SceneId::SELECT);
    // By now the curtain covers the scene; the tap must not ripple later, once the new scene is
    // up.
    app.step(24);
    click(INSIDE);
    app.waitForScene(SceneId::SELECT);
    app.step();
    EXPECT_THAT(ripples(), IsEmpty());
}

}  // namespace
}  // namespace shell
