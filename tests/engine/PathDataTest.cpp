/*
 * Checks the reader of SVG path data from two sides. Faulty data is put into a sheet at four kinds
 * of place and has to be reported with its file, line and drawing, while valid data is compared
 * with the absolute commands that readPathData returns and must pass the same check. Both go
 * through placed for the markup and problemsWith for the check.
 */
#include <fmt/core.h>

#include "engine/ArtFixture.h"
#include "engine/art/ArtCheck.h"
#include "engine/art/PathData.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Path data as the drawing that the check cuts out holds it: in a plain path, in a shape of a pattern's tile, as
/// the outline that a pattern fills, and as the outline that a use fills.
std::string placed(int where, const std::string& data) {
    // The data goes in unescaped, so it must hold no quotes or markup.
    const std::string d = "d=\"" + data + "\"";
    const std::string tile = R"(<pattern id="q" width="10" height="10" patternUnits="userSpaceOnUse">)";
    switch (where) {
        case 0: return "\n<path " + d + "/>";
        case 1: return tile + "\n<path " + d + "/></pattern><rect width=\"9\" height=\"9\" fill=\"url(#q)\"/>";
        case 2: return tile + "<rect width=\"5\" height=\"5\"/></pattern>\n<path " + d + " fill=\"url(#q)\"/>";
        default:
            return tile + "<rect width=\"5\" height=\"5\"/></pattern>\n<path id=\"o\" " + d +
                   "/><use href=\"#o\" fill=\"url(#q)\"/>";
    }
}

class PathDataTest : public ArtFixture {
protected:
    std::vector<std::string> problemsWith(const std::string& body) {
        load("good: {}",
             {{"stage/A/x.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g id=\"d\">" + body + "</g></svg>"}});
        return checkArt(*library).problems;
    }
};

// librsvg draws a path up to its first mistake and says nothing, so the rest of the drawing would be lost unseen.
TEST_F(PathDataTest, DataThatWouldBeDrawnOnlyInPartIsRefusedWithItsFileAndLine) {
    // An e with no digits after it is not an exponent and so counts as a command. In the arc, 2
    // stands fourth, where the grammar has a flag. Z takes no numbers, so none may follow it.
    const std::pair<const char*, const char*> cases[] = {
        {"M6 92fh.1M34 90h.1", "the path data has \"f\", which is no command"},
        {"M0 0h20v20e", "the path data has \"e\", which is no command"},
        {"m0 0 X", "the path data has \"X\", which is no command"},
        {"M6 92Hnan", "the path data has \"nan\" where \"H\" needs a number"},
        {"M0 0Hinf V60H0Z", "the path data has \"inf\" where \"H\" needs a number"},
        {"M6 92H-", "the path data has \"-\" where \"H\" needs a number"},
        {"M0 0A1", "the path data ends where \"A\" needs a number"},
        {"M0 0A5 5 0 2 0 9 9", "the path data has \"2\" where \"A\" needs a flag, 0 or 1"},
        {"M", "the path data ends where \"M\" needs a number"},
        {"M0 0L5 5,", "the path data ends where \"L\" needs a number"},
        {"M0 0H1e999", "the path data has \"1e999\", a number out of range"},
        {"L5 5", "the path data begins with \"L\" instead of a move"},
        {"M0 0Z 5 5", "the path data has \"5\" where a command should be"},
    };
    for (int where = 0; where < 4; ++where) {
        for (const auto& [data, complaint] : cases) {
            SCOPED_TRACE(placed(where, data));
            EXPECT_THAT(problemsWith(placed(where, data)),
                        ElementsAre(std::string("stage/A/x.svg:3: in d: ") + complaint));
        }
    }
}

TEST_F(PathDataTest, WhatTheGrammarAllowsIsReadWhole) {
    const auto letters = [](const PathData& path) {
        std::string written;
        for (const PathCommand& command : path) {
            written += command.letter;
            for (const double argument : command.arguments)
                written += fmt::format(" {}", argument);
        }
        return written;
    };
    // Pairs after a move are lines, so m1 2 3 4 ends at 1 + 3, 2 + 4. In -.5.5 the second point
    // starts a new number. Arc flags are one digit each, so 1020 20 reads as 1, 0, 20, 20. After z
    // the pen is back at 1, 1, and m1 1 leads to 2, 2.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"  m1 2 3 4 ", "M 1 2L 4 6"},
        {"M1,2L3-4,-.5.5", "M 1 2L 3 -4L -0.5 0.5"},
        {"M+1e1 1E-1h2.5e+1", "M 10 0.1H 35"},
        {"M0 0a5 5 0 1020 20", "M 0 0A 5 5 0 1 0 20 20"},
        {"M1 1h2z m1 1", "M 1 1H 3ZM 2 2"},
        {"M0\t0\nC1 1 2 2 3 3 4 4 5 5 6 6", "M 0 0C 1 1 2 2 3 3C 4 4 5 5 6 6"},
    };
    for (const auto& [data, read] : cases) {
        EXPECT_EQ(letters(readPathData(data)), read) << data;
        EXPECT_THAT(problemsWith(placed(0, data)), ElementsAre()) << data;
    }
}

}  // namespace
}  // namespace engine
