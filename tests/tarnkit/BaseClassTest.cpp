/*
 * Checks where a `BaseClass` log line ends up, on the console and in an optional logger, and which
 * lines the debug flag lets through. `Butler` sends one line of each level, while `Copier` records
 * what its logger is given.
 */
#include "tarnkit/HostedTest.h"
#include "tarnkit/core/BaseClass.h"
#include "tarnkit/core/IFLogger.h"

namespace tarnkit {
namespace {

using testing::ElementsAre;

// Stores level, name and text in that order, although `log` takes the name last: `log("info", "i",
// "Butler")` becomes "info Butler i".
struct Copier : IFLogger {
    void log(std::string_view level, std::string_view text, std::string_view name) override {
        lines.push_back(std::string(level).append(" ").append(name).append(" ").append(text));
    }
    void debug(std::string_view text, std::string_view name) override { log("debug", text, name); }
    void info(std::string_view text, std::string_view name) override { log("info", text, name); }
    void warning(std::string_view text, std::string_view name) override { log("warning", text, name); }
    void error(std::string_view text, std::string_view name) override { log("error", text, name); }

    std::vector<std::string> lines;
};

struct Butler : BaseClass {
    using BaseClass::BaseClass;

    void speak() const {
        logDebug("d");
        logInfo("i");
        logWarning("w");
        logError("e");
    }
};

using BaseClassTest = HostedTest;

// With the flag `false` the line "d" reaches neither side. On the console an info line carries no
// level mark, and the warning and the error count as the two problems.
TEST_F(BaseClassTest, WritesEachLevelToTheConsoleAndItsLogger) {
    Copier copier;
    Butler("Butler", false, &copier).speak();

    EXPECT_THAT(device.log.lines, ElementsAre("[Butler] i", "[Butler] <WARNING> w", "[Butler] <ERROR> e"));
    EXPECT_EQ(device.log.problems.size(), 2U);
    EXPECT_THAT(copier.lines, ElementsAre("info Butler i", "warning Butler w", "error Butler e"));
}

// `onDeactivate` runs before the flag is set and `exit` after it is cleared, so the one line in
// between is the sole output.
TEST_F(BaseClassTest, DebugLinesFollowTheFlag) {
    Butler butler("Butler");
    butler.onDeactivate();
    butler.setDebugLogEnabled();
    butler.onActivate();
    butler.setDebugLogDisabled();
    butler.exit();

    EXPECT_THAT(device.log.lines, ElementsAre("[Butler] onActivate()"));
}

}  // namespace
}  // namespace tarnkit
