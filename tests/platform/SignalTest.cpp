/*
 * Checks that listeners may change a signal's list while it is being emitted.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Signal.h"

namespace platform {
namespace {

TEST(Signal, ListenersMayCancelAndConnectInTheMiddleOfAnEmit) {
    Signal<> signal;
    std::string heard;
    Subscription first, second, late;
    first = signal.connect([&] {
        first.cancel();
        // `second` has not had its turn yet and now must not get one, whereas `late`, connected
        // next, waits for the following emit.
        second.cancel();
        late = signal.connect([&] { heard += "late "; });
        heard += "first ";
    });
    second = signal.connect([&] { heard += "second "; });
    const Subscription third = signal.connect([&] { heard += "third "; });

    signal.emit();
    EXPECT_EQ(heard, "first third ");
    signal.emit();
    EXPECT_EQ(heard, "first third third late ");
}

}  // namespace
}  // namespace platform
