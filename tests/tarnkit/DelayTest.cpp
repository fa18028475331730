/*
 * Drives a `Delay` tick by tick and compares a trace string, in which letters stand for callbacks
 * and dots for finished ticks, and then checks the bounds of `Random`. Most tests call `playLoop`
 * by hand through `tick`; one lets the engine's runtime do it.
 */
#include <set>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "tarnkit/HostedTest.h"
#include "tarnkit/utility/Delay.h"
#include "tarnkit/utility/Random.h"

namespace tarnkit {
namespace {

struct DelayTest : HostedTest {
    std::function<void()> note(char letter) {
        return [this, letter] { trace += letter; };
    }

    /// The letters noted in each tick, with a dot after every tick.
    std::string tick(int times) {
        for (; times > 0; --times) {
            delay->playLoop();
            trace += '.';
        }
        // The trace is not cleared between calls, so a later `tick` returns the earlier letters
        // and dots as well.
        return trace;
    }

    std::unique_ptr<Delay> delay = std::make_unique<Delay>(false);
    std::string trace;
};

// A step of 0 ticks runs at once, before the first dot, and gets the id 0. Then "b" falls in tick
// 1, "a" and "c" share tick 3 in the order they were queued, and ticks 4 and 5 are empty.
TEST_F(DelayTest, StepsFireOnceOnTheirTickInQueueOrder) {
    EXPECT_NE(delay->newProcess(3, note('a')), 0U);
    delay->newProcess(1, note('b'));
    delay->newProcess(3, note('c'));
    EXPECT_EQ(delay->newProcess(0, note('0')), 0U);

    EXPECT_EQ(tick(5), "0b..ac...");
}

// Both inner steps are queued during tick 1, which counts as their first: "a" with 1 still runs in
// it, and "b" with 2 runs in the next.
TEST_F(DelayTest, AStepQueuedDuringATickCountsThatTick) {
    delay->newProcess(1, [&] {
        delay->newProcess(2, note('b'));
        delay->newProcess(1, note('a'));
    });

    EXPECT_EQ(tick(2), "a.b.");
}

// The second count starts when the first step fires: 2 + 3 puts "b" in tick 5.
TEST_F(DelayTest, AChainCountsOneStepAfterTheOther) {
    delay->pushProcess(std::make_shared<DelayProcess>(2, note('a'))->chain(3, note('b')));

    EXPECT_EQ(tick(6), ".a...b..");
}

// The last id belongs to the step "a". Without it "b" counts its own three ticks from the start
// and fires in tick 3, not 5.
TEST_F(DelayTest, RemovingAStepReleasesItsSuccessor) {
    const auto ids = delay->pushProcess(std::make_shared<DelayProcess>(2, note('a'))->chain(3, note('b')));
    delay->removeProcesses({ids.back()});

    EXPECT_EQ(tick(6), "..b....");
}

// In both halves the first callback ends the delay in the middle of a tick, and the step queued
// behind it for the same tick must not run.
TEST_F(DelayTest, ACallbackMayDisposeOrDestroyItsDelay) {
    delay->newProcess(1, [&] { delay->dispose(); });
    delay->newProcess(1, note('a'));
    EXPECT_EQ(tick(2), "..");
    EXPECT_THAT([&] { delay->newProcess(1, note('a')); },
                testing::ThrowsMessage<std::logic_error>(testing::StartsWith("newProcess() @ おそらく")));

    delay = std::make_unique<Delay>(false);
    delay->newProcess(1, [&] { delay.reset(); });
    delay->newProcess(1, note('b'));
    // Two of the dots come from the first half. One tick is the limit here, because `delay` is
    // null afterwards and another `playLoop` would go through it.
    EXPECT_EQ(tick(1), "...");
}

TEST_F(DelayTest, AStandaloneDelayTicksWithTheFrames) {
    engine::Library library(device.files.useEmptyAssetFolder());
    engine::Runtime runtime(library);
    Delay standalone;
    standalone.newProcess(2, note('a'));

    runtime.tick();
    EXPECT_EQ(trace, "");
    runtime.tick();
    EXPECT_EQ(trace, "a");
}

using RandomTest = HostedTest;

// With four equally likely values, 200 draws miss one of them with a chance of about 4 × 0.75^200,
// which is practically nil. The second check uses the top of the 32-bit unsigned range, where
// signed arithmetic would go wrong.
TEST_F(RandomTest, ReachesBothEndsAndNothingBeyond) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::range(-2, 1));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_GE(Random::rangeUint(4'294'967'290, 4'294'967'295), 4'294'967'290);
}

}  // namespace
}  // namespace tarnkit
