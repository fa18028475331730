/*
 * Checks that a pattern fill turned into separate tile shapes still looks like the pattern. One
 * test runs tilePatterns on the parsed sheet and reads the fills that result; the other renders
 * pictures through the library and compares pixels. Each picture of a pair holds a drawing that
 * gets tiled above one that keeps its pattern, so that the lower half serves as the reference for
 * the upper.
 */
#include <pugixml.hpp>

#include "engine/ArtFixture.h"
#include "engine/art/PatternTiles.h"
#include "engine/display/BitmapData.h"

namespace engine {
namespace {

// Stripes that meet across tiles, a dot, and a group colour, all of which the stroke around the drawing must not reach.
constexpr const char* PATTERNS =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
    <defs>
        <pattern id="p" width="13" height="7" x="3" patternUnits="userSpaceOnUse">
            <rect width="13" height="7" fill="#ffe0a0"/>
            <rect width="5" height="7" rx="1" fill="#c06040"/>
            <g fill="#2040ff" fill-opacity=".5"><circle cx="10" cy="3.5" r="2"/></g>
            <path d="M0 6h13" stroke="#008000" stroke-width="1.5"/>
        </pattern>
        <pattern id="turned" width="10" height="10" patternUnits="userSpaceOnUse" patternTransform="rotate(30)">
            <rect width="5" height="10" fill="#000"/>
        </pattern>
        <rect id="plain" width="100" height="60" rx="9"/>
    </defs>
    <g id="tiled" stroke="#ff00ff" stroke-width="4"><rect width="100" height="60" rx="9" fill="url(#p)" stroke="#004000"/></g>
    <g id="used" stroke="#ff00ff" stroke-width="4"><use href="#plain" fill="url(#p)" stroke="#004000"/></g>
    <g id="kept" stroke="#ff00ff" stroke-width="4"><rect width="100" height="60" rx="9" fill="url(#p)" fill-rule="nonzero" stroke="#004000"/></g>
    <g id="shifted"><use href="#plain" x="4" fill="url(#p)"/></g>
    <g id="rotated"><path d="M0 0h40v40h-40z" fill="url(#turned)"/></g>
    <g id="huge"><rect width="111111111111111111640" height="60" fill="url(#p)"/></g>
    <g id="far"><rect x="-1e20" width="100" height="60" fill="url(#p)"/></g>
    <g id="endless"><path d="M0 0Hinf V60H0Z" fill="url(#p)"/></g>
</svg>)svg";

class PatternTilesTest : public ArtFixture {
protected:
    void SetUp() override {
        // With 2 units of stroke outside it, each drawing takes 104 by 64. Offsets of 2 and 66
        // therefore fill two equal halves, 64 apart, which the pixel comparison counts on.
        load(
            "pair: {picture: [104, 128], place: [{draw: tiled, at: [2, 2]}, {draw: kept, at: [2, 66]}]}\n"
            "usedPair: {picture: [104, 128], place: [{draw: used, at: [2, 2]}, {draw: kept, at: [2, 66]}]}\n"
            "rotated: {picture: [40, 40], place: [{draw: rotated}]}",
            {{"props/patterns.svg", PATTERNS}});
    }
};

TEST_F(PatternTilesTest, APatternFillBecomesSeamlessTilesCutToTheShape) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(PATTERNS));
    // Works on the document in place, so the fills are read from the changed tree.
    tilePatterns(document);
    const auto fills = [&](const char* id) {
        std::vector<std::string> found;
        // The predicates always return false, which makes find_node walk on through the whole tree
        // instead of stopping at a match.
        document.find_node([&](pugi::xml_node node) {
            if (std::string_view(node.attribute("id").value()) == id) {
                node.find_node([&](pugi::xml_node shape) {
                    if (shape.attribute("fill")) found.emplace_back(shape.attribute("fill").value());
                    return false;
                });
            }
            return false;
        });
        return found;
    };
    // One path for each shape of the tile, and the outline left to be stroked.
    EXPECT_THAT(fills("tiled"), testing::ElementsAre("#ffe0a0", "#c06040", "#2040ff", "black", "none"));
    // A use without an offset is tiled like the shape it points to.
    EXPECT_THAT(fills("used"), testing::ElementsAre("#ffe0a0", "#c06040", "#2040ff", "black", "none"));
    // The fill-rule attribute names the default, so it changes no pixel, yet its presence leaves
    // the pattern as it was.
    EXPECT_THAT(fills("kept"), testing::ElementsAre("url(#p)"));
    EXPECT_THAT(fills("shifted"), testing::ElementsAre("url(#p)"));
    // A pattern with a transform of its own is left alone.
    EXPECT_THAT(fills("rotated"), testing::ElementsAre("url(#turned)"));
    // Too many tiles to lay out, or to count.
    for (const char* untiled : {"huge", "far", "endless"}) {
        EXPECT_THAT(fills(untiled), testing::ElementsAre("url(#p)")) << untiled;
    }
}

TEST_F(PatternTilesTest, TilesLookLikeThePatternAtAnyScale) {
    for (const auto& [picture, scale] : {std::pair{"pair", 0.5},
                                         {"pair", 1.0},
                                         {"pair", 1.75},
                                         {"pair", 3.0},
                                         {"usedPair", 1.0},
                                         {"usedPair", 1.75}}) {
        SCOPED_TRACE(picture);
        const Image image = library->picture(picture)->toImage(scale);
        const int half = image.height / 2;
        int worst = 0;
        for (int y = 0; y < half; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color tiled = image.colorAt(x, y);
                // The same point of the reference lies 64 units lower, for example 112 pixels at
                // scale 1.75.
                const Color kept = image.colorAt(x, y + static_cast<int>(std::lround(64 * scale)));
                for (const auto& [a, b] : {std::pair{tiled.red, kept.red},
                                           {tiled.green, kept.green},
                                           {tiled.blue, kept.blue},
                                           {tiled.alpha, kept.alpha}}) {
                    worst = std::max(worst, std::abs(static_cast<int>(a) - static_cast<int>(b)));
                }
            }
        }
        // The pattern is resampled, which softens its edges a little; a shape out of place differs by far more.
        EXPECT_LE(worst, 72) << "at scale " << scale;
        // Seams between tiles would let the background through.
        int seeThrough = 0;
        // Only the inside is scanned. The shape starts at 2 and its corners have radius 9, so 11
        // to 93 across and 11 to 53 down keeps clear of corners and stroke; the 1 added rounds
        // inwards when the scale gives a fraction.
        for (int y = static_cast<int>(11 * scale) + 1; y < static_cast<int>(53 * scale); ++y) {
            for (int x = static_cast<int>(11 * scale) + 1; x < static_cast<int>(93 * scale); ++x)
                seeThrough += image.colorAt(x, y).alpha != 255;
        }
        EXPECT_EQ(seeThrough, 0) << "at scale " << scale;
    }
    const Image rotated = library->picture("rotated")->toImage();
    // Alpha is the top byte. One opaque pixel is enough to show that the untiled, turned pattern
    // is still drawn.
    EXPECT_TRUE(std::ranges::any_of(rotated.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }));
}

}  // namespace
}  // namespace engine
