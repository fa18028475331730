/*
 * Loads small YAML scenes and SVG sheets through the real library, then checks what comes out:
 * where placements stand at a frame, how templates resolve names, what colours a picture has, and
 * how long a drawing lives. The last two tests feed in broken art instead and read the problems
 * that checkArt returns. Those tests compare the whole list, so one mistake must give exactly one
 * report.
 */
#include "engine/ArtFixture.h"
#include "engine/art/ArtCheck.h"
#include "engine/art/ArtError.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

using ArtFormatTest = ArtFixture;

TEST_F(ArtFormatTest, KeysMoveAPlacement) {
    struct Case {
        const char* placement;
        int frame;
        Point origin;
    };
    // Keys 5-9 from x 10 to 50 have gone a quarter of the way at frame 6, giving 10 + 40 / 4 = 20.
    // Two waves over 1-9 stand at 1.5 waves on frame 7, which is a peak, so y is 10. Scaling by 2
    // about pivot 10 puts the origin at 10 - 2 * 10 = -10. Riding on the cart, 5 becomes 100 + 2 *
    // 5 = 110.
    const Case cases[] = {
        {"at: [10, 0], keys: {5: {x: 50}}", 4, {10, 0}},
        {"at: [10, 0], keys: {5-9: {x: 50, ease: linear}}", 6, {20, 0}},
        {"keys: {1-11: {x: 100, ease: linear}, 3-5: {y: 8}}", 6, {50, 8}},
        {"at: [10, 10], keys: {2-4: {by: [5, 0]}, 6-8: {by: [5, 1]}}", 11, {20, 11}},
        {"keys: {1-5: {x: 40, hop: 30}}", 3, {20, -30}},
        {"keys: {1-9: {y: 10, ease: wave, times: 2}}", 7, {0, 10}},
        {"keys: {1-9: {y: 10, ease: wave}, 2-8: {shake: 5}}", 10, {0, 0}},
        {"pivot: [10, 10], scale: 2", 1, {-10, -10}},
        {"pivot: [10, 0], keys: {2: {flip: true}}", 2, {20, 0}},
        {"on: cart, at: [5, 0]", 11, {110, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        load(std::string("a: {frames: 11, place: [{name: cart, scale: 2, keys: {2: {x: 100}}}, {name: it, ") +
             c.placement + "}]}");
        Clip& clip = show("a");
        // A new clip already stands on frame 1, so frame n takes n - 1 ticks.
        tick(c.frame - 1);
        const Point origin = clip.clip("it").localToGlobal({});
        EXPECT_NEAR(origin.x, c.origin.x, 1e-9);
        EXPECT_NEAR(origin.y, c.origin.y, 1e-9);
    }
}

TEST_F(ArtFormatTest, TemplatesLookEachNameUpWhereItWasWritten) {
    // Both files define icon. The one passed in as subject was written in the scene and gives
    // local, while the one inside card gives shared. In added, the scale of 1 written beside the
    // merge overrides the 2 from $home, which leaves a plain translation.
    load(R"($home: {at: [7, 8], scale: 2}
icon: {place: [{name: local}]}
a:
  like: card
  with: {subject: [{use: icon}], words: こんにちは}
  change: {title: {x: 3}}
  drop: extra
  place: [{<<: $home, name: added, scale: 1}])",
         {{"ui/card.yaml", R"(icon: {place: [{name: shared}]}
card:
  params: {subject: [], words: ""}
  place: [{use: icon}, {group: [$subject, {name: title, text: $words}, {name: extra}]}])"}});
    Clip& clip = show("a");
    EXPECT_TRUE(clip.find("shared"));
    EXPECT_TRUE(clip.find("local"));
    EXPECT_FALSE(clip.find("extra"));
    EXPECT_EQ(clip.textField("title").text(), "こんにちは");
    EXPECT_EQ(clip.textField("title").x(), 3);
    EXPECT_EQ(clip.clip("added").matrix(), Matrix::translation(7, 8));

    // The bare name throws here, while the stage's own icon is reached by putting its folder in
    // front.
    EXPECT_THROW(library->symbol("icon"), ArtError);
    EXPECT_TRUE(show("A/icon").find("local"));
}

TEST_F(ArtFormatTest, APictureShowsRecolouredDrawingsAboutTheirOwnOrigin) {
    load(R"(a: {picture: [40, 20], place: [{draw: square}, {draw: square, x: 20, palette: {paint: "#00ff00"}}]})");
    const Image image = library->picture("a")->toImage();
    // Opposite corners are probed: (0, 0) is in the first square and (39, 19) in the second, which
    // begins at x 20.
    EXPECT_EQ(image.colorAt(0, 0), RED);
    EXPECT_EQ(image.colorAt(39, 19), GREEN);
    EXPECT_EQ(library->picture("missing"), nullptr);
}

TEST_F(ArtFormatTest, AStagesArtIsLetGoWithItsLastClip) {
    load("a: {place: [{draw: square}]}");
    // The temporary draw list dies with this statement, so it cannot be what keeps the drawing
    // alive in the checks below.
    const std::weak_ptr<const Visual> drawing = std::get<DrawVisual>(listOf(show("a")).front()).visual;
    EXPECT_FALSE(drawing.expired());
    runtime->stage().removeChildren();
    EXPECT_TRUE(drawing.expired());
}

TEST_F(ArtFormatTest, MistakesAreReportedWithFileLineAndSymbol) {
    const std::pair<const char*, const char*> cases[] = {
        {"place: [{draw: nothing}]", "no drawing \"nothing\""},
        {"place: [{use: nothing}]", "nothing is defined as \"nothing\""},
        {"place: [{use: bad}]", "contains itself"},
        {"like: bad", "refers back to itself"},
        {"place: [{at: $nowhere}]", "\"$nowhere\""},
        {"place: [{use: good, with: {x: 1}}]", "no parameter \"x\""},
        {"place: [{draw: square, colour: red}]", "\"colour\""},
        {"place: [{at: [1, two]}]", "expected a number"},
        {"place: [{at: [1, .nan]}]", "expected a number"},
        {"place: [{id: me, on: you}, {id: you, on: me}]", "rides on itself"},
        {"place: [{keys: {1: {ease: wobbly}}}]", "unknown ease"},
        {"labels: {2: SE_PON}", "outside the timeline"},
        {"actions: {1: stop anim_none}", "no child is named"},
        {"actions: {1: gotoAndPlay nowhere}", "no label"},
        {"frames: 99999999", "expected a number"},
        {"place: [{text: 😀}]", "the font lacks"},
        {"place: [{draw: square]", "illegal flow end"},
    };
    for (const auto& [line, complaint] : cases) {
        // The same, when the folder is being parsed ahead meanwhile.
        for (const bool readAhead : {false, true}) {
            SCOPED_TRACE(line);
            load(std::string("good: {}\n\nbad: {") + line + "}");
            if (readAhead) library->readAhead("good");
            EXPECT_THAT(checkArt(*library).problems,
                        testing::ElementsAre(testing::AllOf(testing::StartsWith("stage/A/scene.yaml:3: in bad: "),
                                                            testing::HasSubstr(complaint))));
        }
    }
}

TEST_F(ArtFormatTest, BrokenSheetsAndDoubledNamesAreReported) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"stage/A/x.svg", "<svg>\n<g id=\"a\">\n</svg>", "stage/A/x.svg:3: "},
        {"stage/A/x.svg", "<svg>\n<g id=\"a\"><use href=\"#b\"/></g></svg>",
         "stage/A/x.svg:2: in a: this file has no \"#b\""},
        {"stage/A/x.yaml", "\ngood: {}", "stage/A/x.yaml:2: in good: already defined at stage/A/scene.yaml:1"},
        {"ui/x.svg", "<svg><g id=\"ring\"/></svg>", "ui/x.svg:1: in ring: the name is taken by props/shapes.svg"},
        {"stage/A/x.svg", "<svg>\n<g id=\"B/a\"/></svg>", "stage/A/x.svg:2: in B/a: a drawing's id may not hold"},
        {"stage/A/x.yaml", "\nB/a: {}", "stage/A/x.yaml:2: in B/a: a name may not hold"},
        // Drawn twice, in one sheet and in two.
        {"stage/A/x.svg", "<svg>\n<g id=\"a\"/>\n\n<g id=\"a\"/></svg>",
         "stage/A/x.svg:4: in a: already drawn at stage/A/x.svg:2"},
        {"stage/A/x.svg", "<svg>\n<g id=\"a\"/></svg>\f<svg>\n\n<g id=\"a\"/></svg>",
         "stage/A/y.svg:3: in a: already drawn at stage/A/x.svg:2"},
    };
    for (const auto& [file, text, complaint] : cases) {
        // A form feed divides the text of x.svg from that of y.svg.
        const std::string_view both = text;
        // Without a form feed, find returns npos and substr takes the whole text.
        std::map<std::string, std::string> files{{file, std::string(both.substr(0, both.find('\f')))}};
        if (both.find('\f') != std::string_view::npos) files["stage/A/y.svg"] = both.substr(both.find('\f') + 1);
        load("good: {}", files);
        EXPECT_THAT(checkArt(*library).problems, testing::ElementsAre(testing::StartsWith(complaint)));
    }
}

}  // namespace
}  // namespace engine
