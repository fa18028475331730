/*
 * Tests the renderer that keeps rasters between frames and repaints only what changed. Random
 * scenes compare its frames with a full repaint and with the vectors painted directly, and other
 * tests count how often a disc is painted or how many bytes the rasters take. The disc can also be
 * made to fail, which reveals whether the renderer painted it at all. The effects tests at the end
 * check single pixels in a frame and in an image from renderImage.
 */
#include <atomic>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// At this density a visual of more than 500 units square is large, and frames stay small.
constexpr double DENSITY = 0.4;
// At 0.4 pixels a unit, 256 by 448 pixels show 640 by 1120 units of the stage.
const Viewport PHONE{256, 448, Matrix::scaling(DENSITY, DENSITY)};
const Viewport SQUARE{100, 100};

/// A disc that counts how often it is painted.
class CountedVisual : public Visual {
public:
    explicit CountedVisual(Rect box) : disc_(makeVisual({.box = box, .fill = RED, .ellipse = true})) {}

    Rect bounds() const override { return disc_->bounds(); }
    // The count goes up before a possible failure, so a failed attempt is counted too. The notify
    // wakes a test that waits on paints.
    void paint(Canvas& canvas) const override {
        ++paints;
        paints.notify_all();
        if (broken) throw std::runtime_error("broken art");
        disc_->paint(canvas);
    }

    // Mutable because paint is const, and atomic because a prefetched visual may be painted while
    // the test waits.
    mutable std::atomic<int> paints = 0;
    std::atomic<bool> broken = false;

private:
    VisualPtr disc_;
};

int difference(Color one, Color other) {
    return std::max({std::abs(one.red - other.red), std::abs(one.green - other.green), std::abs(one.blue - other.blue),
                     std::abs(one.alpha - other.alpha)});
}

/// How many pixels of `frame` differ by more than `tolerance` from the list painted straight from its vectors.
int countWrongPixels(const Image& frame, DrawList list, const Viewport& viewport, int tolerance) {
    // Puts black under the list, so that places where nothing is drawn compare as the renderer's
    // black and not as transparent.
    list.insert(list.begin(), DrawVisual{makeVisual({.box = {-5000, -5000, 10000, 10000}, .fill = BLACK})});
    const Image exact = renderImage(list, viewport.width, viewport.height, viewport.stageToPixels);
    int wrong = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            wrong += difference(frame.colorAt(x, y), exact.colorAt(x, y)) > tolerance;
        }
    }
    return wrong;
}

// Renders one unchanged list ten times, so that a frame is judged at rest and not in the middle of
// a change.
void settle(Renderer& renderer, const DrawList& list, const Viewport& viewport) {
    for (int frame = 0; frame < 10; ++frame) {
        renderer.render(list, viewport);
    }
}

/// A tree of every kind of content, changed at random in every way that the renderer has to notice.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : random_(seed) {
        // The first four groups hang from the root and the rest from an earlier group, so groups
        // nest. The tree owns the objects; the raw pointers stay good because changes move objects
        // and never drop them.
        for (int i = 0; i < 8; ++i) {
            groups_.push_back(&addGroup(i < 4 ? root : *groups_[below(i)], ""));
            objects_.push_back(groups_.back());
        }
        for (int i = 0; i < 30; ++i) {
            const auto leaf = makeLeaf(i);
            leaf->setPosition({between(-50, 600), between(-50, 1100)});
            groups_[below(8)]->addChild(leaf);
            objects_.push_back(leaf.get());
        }
    }

    void change() {
        DisplayObject& object = *objects_[below(objects_.size())];
        switch (below(11)) {
            case 0: object.setPosition({between(-300, 300), between(-300, 300)}); break;
            case 1: object.setX(object.x() + between(-1, 1)); break;
            case 2: object.setRotation(below(2) ? 0 : between(-180, 180)); break;
            case 3: object.setScale(below(2) ? 1 : between(0.2, 3)); break;
            case 4: object.setScaleX(below(8) ? -object.scaleX() : between(0, 0.001)); break;
            // Reaches past 0 and 1 so that the clamping is exercised.
            case 5: object.setAlpha(between(-0.1, 2)); break;
            case 6: object.setVisible(below(4)); break;
            case 7: object.setColorTransform(ColorTransform::tint(anyColor(), below(2) * 0.5)); break;
            case 8: object.parent()->setChildIndex(object, below(4)); break;
            case 9: object.setEffects(anyEffects()); break;
            default:
                // Only leaves change parents, since a group could land inside itself.
                if (!dynamic_cast<Container*>(&object)) groups_[below(8)]->addChild(object);
        }
    }

    Container root;

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    // Two colours in three are opaque; the others take their alpha from the random bits.
    Color anyColor() { return Color::argb(random_() | (below(3) ? 0xFF000000 : 0)); }

    Figure anyFigure(double size) {
        return {.box = {-size / 4, -size / 4, between(size / 2, size), between(size / 2, size)},
                .fill = anyColor(),
                .cornerRadius = below(2) * 30.0,
                .ellipse = below(4) == 0};
    }

    Effects anyEffects() {
        return {.mask = below(3) ? nullptr : makeVisual(anyFigure(1200)),
                .saturation = below(3) ? 1 : between(0, 1),
                .haloWidth = below(4) ? 0 : between(2, 12)};
    }

    std::shared_ptr<DisplayObject> makeLeaf(int index) {
        // Of each ten leaves one is a large figure, one text, one a large bitmap and seven small
        // figures.
        if (index % 10 == 1)
            return std::make_shared<TextField>(Rect{}, TextStyle{.size = 60, .outlineWidth = 5}, "執事");
        if (index % 10 == 2) return std::make_shared<Bitmap>(std::make_shared<BitmapData>(600, 700, anyColor()));
        return std::make_shared<Shape>(anyFigure(index % 10 == 0 ? 1200 : 200));
    }

    std::mt19937 random_;
    std::vector<Container*> groups_;
    std::vector<DisplayObject*> objects_;
};

void copyArea(const Image& from, Image& to, const PixelRect& area) {
    // The area must lie within both images, since nothing is clipped here.
    for (int y = area.y; y < area.bottom(); ++y) {
        std::copy_n(from.row(y) + area.x, area.width, to.row(y) + area.x);
    }
}

TEST(Renderer, RepaintingWhatChangedGivesThePixelsOfAFullRepaint) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        RandomScene scene(seed);
        Renderer incremental, full;
        Image window = Image::transparent(PHONE.width, PHONE.height);
        for (int frame = 0; frame < 150; ++frame) {
            for (int changes = frame % 4; changes > 0; --changes) {
                scene.change();
            }
            const DrawList list = listOf(scene.root);
            // Window gets only the areas that render returns, so a change missing from them leaves
            // old pixels behind and the comparison fails.
            for (const PixelRect& area : incremental.render(list, PHONE)) {
                copyArea(incremental.frame(), window, area);
            }
            full.invalidate();
            full.render(list, PHONE);
            ASSERT_TRUE(window == full.frame()) << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST(Renderer, ShowsWhatTheVectorsShowButForTheEdges) {
    RandomScene scene(7);
    Renderer renderer;
    for (int round = 0; round < 12; ++round) {
        for (int changes = 0; changes < 15; ++changes) {
            scene.change();
        }
        const DrawList list = listOf(scene.root);
        settle(renderer, list, PHONE);
        // The limit is one pixel in fifty, 114688 / 50 = 2293, and a pixel counts only when a
        // channel is off by more than 40.
        EXPECT_LT(countWrongPixels(renderer.frame(), list, PHONE, 40), PHONE.width * PHONE.height / 50) << round;
    }
}

TEST(Renderer, RepaintsOnlyWhatCanBeSeenToChange) {
    Container root;
    Shape& mover = addBox(root, {100, 100, 50, 50});
    Renderer renderer;
    renderer.render(listOf(root), PHONE);
    EXPECT_TRUE(renderer.render(listOf(root), PHONE).empty());

    mover.setX(5);
    // In pixels the box goes from 40-60 to 42-62 across, so its old and new places together are
    // far below the 4096 allowed.
    const auto damage = renderer.render(listOf(root), PHONE);
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_LE(damage[0].area(), 64 * 64);

    root.emplaceChild<Bitmap>(std::make_shared<BitmapData>(640, 1120, BLUE));
    renderer.render(listOf(root), PHONE);
    // The bitmap covers the frame, so a move beneath it damages nothing.
    mover.setX(50);
    EXPECT_TRUE(renderer.render(listOf(root), PHONE).empty());
}

TEST(Renderer, ShowsItsBackdropOutsideTheVisibleStage) {
    Container root;
    addBox(root, {-500, -500, 1000, 1000});
    Renderer renderer;
    renderer.render(listOf(root), SQUARE);
    const Color plum = Color::rgb(0x4f2438);
    renderer.render(listOf(root), {.width = 120,
                                   .height = 50,
                                   .stageToPixels = Matrix::translation(20, 0),
                                   .visibleStage = {0, 0, 80, 50},
                                   .backdrop = plum});
    // Stage 0 to 80 lies on pixels 20 to 99. The box reaches well beyond, so plum at 19 and 100
    // proves that the frame is cut to the visible stage.
    for (const auto& [x, color] : {std::pair{19, plum}, {20, RED}, {99, RED}, {100, plum}}) {
        EXPECT_EQ(renderer.frame().colorAt(x, 49), color) << x;
    }
}

TEST(Renderer, AZoomTakesFewRastersAndEndsSharp) {
    for (const double size : {100, 1500}) {
        const auto disc = std::make_shared<CountedVisual>(Rect{0, -size / 2, size, size});
        Renderer renderer;
        DrawList list;
        for (double scale = 0.2; scale < 6; scale *= 1.03) {
            list = {DrawVisual{disc, {Matrix::compose({100, 500}, scale, scale, 0)}}};
            renderer.render(list, PHONE);
        }
        settle(renderer, list, PHONE);
        // Has to come before countWrongPixels, which paints the same disc and adds to its count.
        // The zoom lasts 116 frames, so 8 paints means that rasters are reused.
        EXPECT_LE(disc->paints, 8) << size;
        EXPECT_EQ(countWrongPixels(renderer.frame(), list, PHONE, 48), 0) << size;
    }
}

TEST(Renderer, MovingTurningAndPressingReuseOneRaster) {
    const auto disc = std::make_shared<CountedVisual>(Rect{0, 0, 100, 100});
    Renderer renderer;
    for (int frame = 0; frame < 30; ++frame) {
        const double scale = frame / 5 % 2 ? 0.9 : 1;
        renderer.render({DrawVisual{disc, {Matrix::compose({200 + frame * 0.3, 200}, scale, scale, frame)}}}, PHONE);
    }
    EXPECT_EQ(disc->paints, 1);
}

TEST(Renderer, AHugeVisualIsRasterisedOnlyWhereItIsSeen) {
    const VisualPtr ring = makeVisual({.box = {0, -4e4, 8e4, 8e4}, .fill = RED, .ellipse = true});
    Renderer renderer;
    // The first two places show the disc's left edge. At -3000 that edge is out of sight and red
    // fills the frame.
    for (const double x : {300, 200, -3000}) {
        const DrawList list{DrawVisual{ring, {Matrix::translation(x, 0)}}};
        renderer.render(list, PHONE);
        EXPECT_EQ(countWrongPixels(renderer.frame(), list, PHONE, 48), 0) << x;
    }
    // A full raster would be 32000 pixels a side, about 4 GB at four bytes a pixel.
    EXPECT_LT(renderer.rasterBytes(), 4'000'000U);
}

TEST(Renderer, RastersGoWithTheirVisualsAndStayWithinABudget) {
    Renderer renderer;
    std::vector<VisualPtr> visuals;
    for (int i = 0; i < 60; ++i) {
        visuals.push_back(std::make_shared<CountedVisual>(Rect{0, 0, 500, 500}));
        renderer.render({DrawVisual{visuals.back()}}, SQUARE);
    }
    // Kept whole, 60 discs at 500 * 500 * 4 bytes would take 60,000,000. The vector still holds
    // the discs, so the renderer itself has to let rasters go.
    EXPECT_LT(renderer.rasterBytes(), 40'000'000U);

    visuals.clear();
    renderer.render({}, SQUARE);
    EXPECT_EQ(renderer.rasterBytes(), 0U);
}

TEST(Renderer, APrefetchedVisualIsPaintedAheadAndOnlyOnce) {
    const auto disc = std::make_shared<CountedVisual>(Rect{0, 0, 200, 200});
    Renderer renderer;
    renderer.render({Prefetch{disc, 2}}, PHONE);
    // Returns once the count has left 0, which happens as painting starts. The next render may
    // thus find the raster unfinished and still must not paint a second one.
    disc->paints.wait(0);
    renderer.render({DrawVisual{disc, {Matrix::scaling(2, 2)}}}, PHONE);
    EXPECT_EQ(renderer.frame().colorAt(80, 80), RED);
    EXPECT_EQ(disc->paints, 1);
}

TEST(Renderer, WhatACurtainHidesIsPaintedWhenItShowsAndNotBefore) {
    const struct {
        const char* name;
        Figure curtain;
    } curtains[]{
        {"a plain fill", {.box = {0, 0, 640, 900}, .fill = BLUE}},
        {"a raster", {.box = {-100, -100, 840, 1000}, .fill = BLUE, .cornerRadius = 60}},
    };
    for (const auto& [name, figure] : curtains) {
        SCOPED_TRACE(name);
        const DrawCommand curtain = DrawVisual{makeVisual(figure)};
        // A disc that fails to paint shows whether it was painted for the frame.
        const auto hidden = std::make_shared<CountedVisual>(Rect{100, 100, 300, 300});
        const auto peeping = std::make_shared<CountedVisual>(Rect{400, 800, 200, 200});
        hidden->broken = peeping->broken = true;
        Renderer renderer;
        renderer.render({curtain}, PHONE);

        EXPECT_NO_THROW(renderer.render({DrawVisual{hidden}, curtain}, PHONE));
        EXPECT_EQ(renderer.frame().colorAt(100, 100), BLUE);
        // Peeping reaches down to 1000 and the curtain ends at 900, so this disc has to be
        // painted, and its failure comes out.
        EXPECT_THROW(renderer.render({DrawVisual{hidden}, DrawVisual{peeping}, curtain}, PHONE), std::runtime_error);

        hidden->broken = peeping->broken = false;
        const DrawList open{DrawVisual{hidden}, DrawVisual{peeping}};
        renderer.render(open, PHONE);
        Renderer fresh;
        fresh.render(open, PHONE);
        // The throw must leave nothing half done behind: the next frame equals that of a new
        // renderer.
        EXPECT_TRUE(renderer.frame() == fresh.frame());
        EXPECT_EQ(renderer.frame().colorAt(80, 80), RED);
    }
}

TEST(Renderer, AFailureToPaintReachesTheCallerAndIsNotKept) {
    const auto disc = std::make_shared<CountedVisual>(Rect{0, 0, 100, 100});
    Renderer renderer;
    disc->broken = true;
    EXPECT_THROW(renderer.render({DrawVisual{disc}}, SQUARE), std::runtime_error);
    disc->broken = false;
    renderer.render({DrawVisual{disc}}, SQUARE);
    EXPECT_EQ(renderer.frame().colorAt(50, 50), RED);
}

/// Each effect must look the same in a frame and in a picture.
class EffectsTest : public testing::Test {
protected:
    EffectsTest() { addBox(root, {0, 0, 100, 100}, BLACK); }

    void expectColor(int x, int y, std::uint32_t rgb) {
        renderer.render(listOf(root), SQUARE);
        for (const Image& image : {renderer.frame(), renderImage(listOf(root), 100, 100, {})}) {
            EXPECT_LE(difference(image.colorAt(x, y), Color::rgb(rgb)), 2)
                << x << ", " << y << " is " << testing::PrintToString(image.colorAt(x, y));
        }
    }

    Renderer renderer;
    Container root;
};

TEST_F(EffectsTest, AlphaAppliesToAGroupAsAWholeAndIsClampedWhenDrawn) {
    Container& group = addGroup(root, "", {0, 0, 60, 100});
    Shape& top = addBox(group, {40, 0, 60, 100}, BLUE);
    group.setAlpha(0.5);
    top.setAlpha(3);
    expectColor(20, 50, 0x800000);
    // The opaque blue hides the red before the group is halved, so no red is left here. Halving
    // each child separately would let some through.
    expectColor(50, 50, 0x000080);
    top.setAlpha(0.5);
    // Blue at half over red gives 0x80 of each, which the group halves again to 0x40.
    expectColor(50, 50, 0x400040);
    expectColor(80, 50, 0x000040);
}

TEST_F(EffectsTest, ColourTransformsAreInheritedAndSpareTransparency) {
    Container& group = addGroup(root, "");
    group.setColorTransform({.redMultiplier = 0.5, .greenOffset = 100});
    const auto disc =
        group.emplaceChild<Shape>(Figure{.box = {0, 0, 50, 50}, .fill = Color::argb(0x800000FF), .ellipse = true});
    disc->setColorTransform({.redOffset = 200, .blueOffset = 200});
    addBox(group, {50, 50, 50, 50});
    // The disc's own transform comes first and gives (200, 0, 255) with blue clamped, then the
    // group's makes it (100, 100, 255). At alpha 0x80 over black that is 0x323280.
    expectColor(25, 25, 0x323280);
    expectColor(2, 2, 0x000000);
    expectColor(75, 75, 0x806400);
}

TEST_F(EffectsTest, TheMaskComesFirstThenSaturationThenARoundHalo) {
    for (const bool ellipse : {false, true}) {
        Container& group = addGroup(root, "", {0, 0, 100, 100});
        group.setScale(2);
        group.setEffects({.mask = makeVisual({.box = {15, 15, 20, 20}, .ellipse = ellipse}),
                          .saturation = 0,
                          .haloWidth = 5,
                          .haloColor = GREEN});
        expectColor(50, 50, 0x4C4C4C);
        // The mask covers 30 to 70 once scaled. As a circle of radius 20 it leaves (32, 32) about
        // 25 from the centre, outside it but within the 10 pixels of halo.
        expectColor(32, 32, ellipse ? 0x00FF00 : 0x4C4C4C);
        expectColor(21, 50, 0x00FF00);
        expectColor(18, 50, 0x000000);
        // About 12 pixels from the square mask's corner, beyond the halo's 10; a halo with square
        // corners would reach it.
        expectColor(21, 21, 0x000000);
        group.removeFromParent();
    }
}

}  // namespace
}  // namespace engine
