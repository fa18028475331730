/*
 * Drives a Runtime by hand, with pointer, clock and keyboard calls, and checks what it picks,
 * which handlers it runs and in what order. Handlers write to one text log through note, and
 * events returns that log and empties it, so each expectation covers only what happened since the
 * last one. Errors thrown by handlers reach the same log through the error handler. No test waits
 * for real time: the clock moves only as far as the test says.
 */
#include <gmock/gmock.h>

#include "Shapes.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "standin/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() {
        runtime.setErrorHandler([this](std::string_view message) { note("error " + std::string(message)); });
    }

    void note(const std::string& event) { log_ += (log_.empty() ? "" : ", ") + event; }
    std::function<void()> noting(std::string event) {
        return [this, event] { note(event); };
    }
    /// What has happened since the last call.
    std::string events() { return std::exchange(log_, ""); }

    // The name is copied when the handler is added, so later events still print it. TYPES is
    // indexed by the event's type and must keep the order of that enum.
    Container& watched(Container& container) {
        subscriptions.push_back(container.onPointer([this, name = container.name()](const PointerEvent& event) {
            constexpr const char* TYPES[] = {"press ", "release ", "click ", "out "};
            note(TYPES[static_cast<int>(event.type)] + name);
        }));
        return container;
    }
    std::string picked(Point point) {
        const Container* target = runtime.pick(point);
        return target ? target->name() : "nothing";
    }
    void tap(Point point) {
        runtime.pointerDown(point);
        runtime.pointerUp(point);
    }

    // The order of these members matters: the library needs the folder, the runtime needs the
    // library, and stage refers into the runtime. The subscriptions come later, so they are
    // released before the runtime goes.
    standin::TemporaryFolder emptyArt;
    Library library{emptyArt.path()};
    Runtime runtime{library};
    Container& stage = runtime.stage();
    std::vector<Subscription> subscriptions;

private:
    std::string log_;
};

TEST_F(RuntimeTest, PickingFollowsTheTapSwitches) {
    Container& scene = addGroup(stage, "scene");
    addGroup(scene, "floor", {0, 0, 10, 10});
    Container& panel = addGroup(scene, "panel");
    Container& button = addGroup(panel, "button", {0, 0, 20, 10});

    // The floor covers x 0 to 10 and the button, in front of it, 0 to 20, so x = 5 lies over both
    // and x = 15 over the button alone. A panel whose children are switched off takes their hits
    // itself. A switched-off button lets the floor behind it win, but where there is no floor its
    // shape still counts for the nearest enabled ancestor.
    const struct {
        bool panel, panelChildren, button;
        const char* overFloor;
        const char* overNothing;
    } cases[] = {
        {true, true, true, "button", "button"}, {false, true, true, "button", "button"},
        {true, false, true, "panel", "panel"},  {true, false, false, "panel", "panel"},
        {true, true, false, "floor", "panel"},  {false, true, false, "floor", "scene"},
        {false, false, true, "floor", "scene"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        panel.setTapEnabled(row.panel);
        panel.setChildrenTapEnabled(row.panelChildren);
        button.setTapEnabled(row.button);
        EXPECT_EQ(picked({5, 5}), row.overFloor);
        EXPECT_EQ(picked({15, 5}), row.overNothing);
        EXPECT_EQ(picked({25, 5}), "nothing");
    }
}

TEST_F(RuntimeTest, PickingGoesByShapeAndIgnoresOpacity) {
    addGroup(stage, "picture").emplaceChild<Bitmap>(std::make_shared<BitmapData>(100, 100));
    Container& disc = addGroup(stage, "disc");
    disc.emplaceChild<Shape>(Figure{.box = {0, 0, 100, 100}, .fill = TRANSPARENT, .ellipse = true});
    disc.setAlpha(0);

    // The disc is picked although its fill is transparent and its alpha is 0. The point (5, 5) is
    // inside its box but about 64 from its centre, beyond the radius of 50, so the picture behind
    // gets it.
    EXPECT_EQ(picked({50, 50}), "disc");
    EXPECT_EQ(picked({5, 5}), "picture");
    // The mask leaves only x 0 to 40 of the disc, so the hit at x = 50 now falls through.
    disc.setEffects({.mask = makeVisual({.box = {0, 0, 40, 100}})});
    EXPECT_EQ(picked({30, 50}), "disc");
    EXPECT_EQ(picked({50, 50}), "picture");
    disc.hide();
    EXPECT_EQ(picked({30, 50}), "picture");
}

TEST_F(RuntimeTest, AContainersOwnContentLiesBeneathItsChildren) {
    // Claims every point as its own content, so the child can win only by being tested first.
    struct Everywhere : Container {
        bool covers(Point) const override { return true; }
    };
    const auto area = stage.emplaceChild<Everywhere>();
    area->setName("area");
    addGroup(*area, "child", {0, 0, 10, 10});

    EXPECT_EQ(picked({5, 5}), "child");
    EXPECT_EQ(picked({-50, 5}), "area");
}

TEST_F(RuntimeTest, EventsBubbleAndRollOutsComeBeforeAReleaseElsewhere) {
    Container& bar = watched(addGroup(stage, "bar"));
    watched(addGroup(bar, "left", {0, 0, 10, 10}));
    watched(addGroup(bar, "right", {10, 0, 10, 10}));

    tap({5, 5});
    EXPECT_EQ(events(), "press left, press bar, release left, release bar, click left, click bar");
    // Press and release have different targets, so there is no click. The pointer is still within
    // bar, so only left is rolled out of.
    runtime.pointerDown({5, 5});
    runtime.pointerUp({15, 5});
    EXPECT_EQ(events(), "press left, press bar, out left, release right, release bar");
    // Leaving ends the hover on right and bar; the move over empty stage that follows has nothing
    // left to report.
    runtime.pointerLeave();
    runtime.pointerMove({50, 50});
    EXPECT_EQ(events(), "out right, out bar");
}

TEST_F(RuntimeTest, ABubbledEventIsInItsTargetsCoordinates) {
    Container& button = addGroup(stage, "button", {0, 0, 10, 10});
    button.setPosition({100, 200});
    button.setScale(2);
    PointerEvent seen;
    const auto subscription = stage.onPointer([&](const PointerEvent& event) { seen = event; });

    // The handler is on the stage, yet local is in the button's space: (110 - 100) / 2 = 5 and
    // (204 - 200) / 2 = 2.
    runtime.pointerDown({110, 204});
    EXPECT_EQ(seen.target.get(), &button);
    EXPECT_EQ(seen.local, (Point{5, 2}));
    EXPECT_EQ(seen.stage, (Point{110, 204}));
}

TEST_F(RuntimeTest, AHandlerMayDestroyTheSceneInTheMiddleOfAnEvent) {
    Container& button = addGroup(watched(addGroup(watched(stage), "scene")), "button", {0, 0, 10, 10});
    // The button's name is read after its removal, so the button has to stay alive until its
    // handler returns. The scene was removed before the event bubbled to it and logs nothing,
    // while the stage still gets the press. By the release nothing lies under the pointer, which
    // gives only the roll-out.
    const auto subscription = button.onPointer([&](const PointerEvent&) {
        stage.removeChildren();
        note("closed by " + button.name());
    });

    tap({5, 5});
    EXPECT_EQ(events(), "closed by button, press stage, out stage");
}

TEST_F(RuntimeTest, FrameHandlersKeepTheirOrderThroughChangesAndFailures) {
    Subscription first, second, added;
    // The handler cancels itself while it runs and goes on using its captures, so its function
    // must survive until it returns. second, cancelled before its turn, never runs, and added has
    // to wait for the next tick.
    first = runtime.onFrame([&] {
        first.cancel();
        second.cancel();
        added = runtime.onFrame(noting("added"));
        note("first");
    });
    second = runtime.onFrame(noting("second"));
    // The exception goes to the error handler; the handlers after this one still run and this one
    // stays subscribed.
    const auto failing = runtime.onFrame([] { throw std::runtime_error("boom"); });
    const auto last = runtime.onFrame(noting("last"));

    runtime.tick();
    EXPECT_EQ(events(), "first, error boom, last");
    runtime.tick();
    EXPECT_EQ(events(), "error boom, last, added");
}

TEST_F(RuntimeTest, TimersFireFirstInFirstOutEvenAtFrameRateZero) {
    runtime.setFrameRate(0);
    Subscription cancelled, chained;
    const auto frame = runtime.onFrame(noting("frame"));
    // slow and cancelled fall due at the same moment. slow was set first, so it runs first and can
    // still stop the other.
    const auto slow = runtime.setTimeout(100, [&] {
        cancelled.cancel();
        note("slow");
    });
    cancelled = runtime.setTimeout(100, noting("cancelled"));
    const auto repeating = runtime.setInterval(100, noting("repeat"));
    const auto quick = runtime.setTimeout(1, [&] { chained = runtime.setTimeout(1, noting("chained")); });

    runtime.advanceTo(0);
    runtime.tick();
    // A delay of 1 counts as immediate: with the clock still at 0, both quick and the timer it set
    // have run. At frame rate 0 the tick calls no frame handler.
    EXPECT_EQ(events(), "chained");
    EXPECT_FALSE(quick.isActive());

    std::vector<std::string> fired;
    // The interval keeps to its own schedule: having fired late at 110, it is due again at 200,
    // not 210. After the stall up to 1000 it fires once, not once for each missed period, and is
    // next due at 1100.
    for (const double now : {99, 110, 200, 1000, 1099, 1100}) {
        runtime.advanceTo(now);
        fired.push_back(events());
    }
    EXPECT_THAT(fired, ElementsAre("", "slow, repeat", "repeat", "repeat", "", "repeat"));
}

TEST_F(RuntimeTest, AnImmediateTimerThatAlwaysSetsAnotherDoesNotHang) {
    Subscription timer;
    // The function refers to itself, so it must outlive the timers that call it. Each run leaves a
    // new timer pending, and advanceTo has to return all the same.
    const std::function<void()> again = [&] { timer = runtime.setTimeout(1, again); };
    again();
    runtime.advanceTo(1);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(RuntimeTest, AReplyThatArrivedDuringAStallBeatsTheTimeOutThatFellDueMeanwhile) {
    std::vector<std::string> order;
    bool replyWaiting = true;
    Subscription timeOut = runtime.setTimeout(10'000, [&] { order.push_back("time-out"); });
    const auto poll = [&] {
        // Only the first call finds a reply, so polling more than once does no harm.
        if (!std::exchange(replyWaiting, false)) return;
        order.push_back("reply");
        timeOut.cancel();
    };
    // The poll has to run before the timers that are due, or the time-out set for 10,000 would
    // fire before the reply could cancel it.
    runtime.deliverDue(60'000, poll);  // the game stood still for a minute
    EXPECT_THAT(order, ElementsAre("reply"));
}

TEST_F(RuntimeTest, ATappedFieldIsEditedByCharactersUntilItLosesTheKeyboard) {
    const auto field = stage.emplaceChild<TextField>(Rect{0, 0, 100, 30});
    tap({5, 5});
    EXPECT_EQ(runtime.focus(), nullptr);

    field->setEditable(true, 3);
    tap({5, 5});
    EXPECT_EQ(runtime.drawList().size(), 1U) << "the caret";
    // The line break is dropped and the limit of 3 counts characters, not bytes. Backspace
    // likewise removes a whole character.
    runtime.typeText("a\nお嬢様");
    EXPECT_EQ(field->text(), "aお嬢");
    runtime.pressKey(EditKey::BACKSPACE);
    EXPECT_EQ(field->text(), "aお");

    // Removal comes last because the field cannot be tapped again afterwards. The hidden field is
    // shown again before typing, so focus must already have gone when the clock advanced.
    const std::function<void()> waysToLeave[] = {
        [&] { runtime.pressKey(EditKey::ENTER); },
        [&] {
            tap({500, 500});
        },
        [&] { field->hide(), runtime.advanceTo(1), field->show(); },
        [&] { field->removeFromParent(); },
    };
    for (const auto& leave : waysToLeave) {
        tap({5, 5});
        ASSERT_EQ(runtime.focus(), field.get());
        leave();
        // The text is one character short of its limit, so a field that still had the keyboard
        // would take the x.
        runtime.typeText("x");
        EXPECT_EQ(field->text(), "aお");
    }
}

TEST_F(RuntimeTest, APrefetchIsAskedForWhileItsHandleLives) {
    const VisualPtr visual = BitmapData(10, 10).visual();
    auto wish = runtime.prefetch(visual, 2);
    EXPECT_EQ(runtime.drawList(), (DrawList{Prefetch{visual, 2}}));
    wish.cancel();
    // The list compared above was a temporary, so a count of 1 means that the runtime has let go
    // of the visual too.
    EXPECT_EQ(visual.use_count(), 1);
    EXPECT_TRUE(runtime.drawList().empty());
}

}  // namespace
}  // namespace engine
