/*
 * Builds display trees by hand, without art files or a runtime, and checks the rules that
 * containers and bitmaps keep. Children are reordered, moved between parents and looked up by
 * path; bounds are followed through scaling and turning; and a BitmapData is shown to keep a copy
 * of what was drawn into it.
 */
#include <gmock/gmock.h>

#include "Shapes.h"
#include "engine/art/ArtError.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string namesIn(const Container& parent) {
    std::string names;
    for (const auto& child : parent.children()) {
        names += child->name();
    }
    return names;
}

TEST(DisplayTree, ChildrenAreMovedReorderedAndOutliveTheirParent) {
    auto root = std::make_shared<Container>();
    Container& a = addGroup(*root, "a");
    Container& b = addGroup(*root, "b");
    Container& c = addGroup(*root, "c");

    root->addChild(a);
    EXPECT_EQ(namesIn(*root), "bca");
    // An index below zero is taken as zero.
    root->setChildIndex(c, -5);
    EXPECT_EQ(namesIn(*root), "cba");
    b.addChild(c);
    EXPECT_EQ(namesIn(*root), "ba");
    EXPECT_TRUE(root->contains(c));
    // Since b already holds c, this would close a loop; it throws and leaves b where it was.
    EXPECT_THROW(c.addChild(b), std::invalid_argument);
    EXPECT_EQ(b.parent(), root.get());

    const auto kept = a.shared_from_this();
    root.reset();
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST(DisplayTree, FindLooksThroughUnnamedContainersOnly) {
    Container root;
    root.setName("scene");
    Container& room = addGroup(root, "room");
    const Container& key = addGroup(addGroup(addGroup(room, ""), "box"), "key");

    EXPECT_EQ(root.find("room.box.key"), &key);
    // A named container stops the search, so box is not found from the root. An empty step matches
    // nothing, although an unnamed container is there.
    for (const char* path : {"box", "room.key", "", "room.", "room..box"}) {
        EXPECT_EQ(root.find(path), nullptr) << path;
    }
    EXPECT_THAT([&] { room.child<Container>("box.coin"); },
                ThrowsMessage<MissingInstance>(HasSubstr("\"box.coin\" in scene.room")));
    EXPECT_THAT([&] { room.textField("box"); }, ThrowsMessage<MissingInstance>(HasSubstr("another kind")));
}

TEST(Bounds, IncludeHiddenChildrenAndFollowEveryTransform) {
    Container root;
    root.setPosition({1000, 0});
    Container& group = addGroup(root, "group", {0, 0, 10, 20});
    addBox(group, {30, 0, 10, 10}).hide();
    addGroup(group, "empty").setPosition({500, 500});
    group.setPosition({100, 100});
    group.setScaleX(-2);

    // Locally the two boxes span 0 to 40, the hidden one included. Scaled by -2 from x 100 that
    // gives 20 to 100, and the empty group at 500 adds nothing.
    EXPECT_EQ(group.boundsInParent(), (Rect{20, 100, 80, 20}));
    group.hide();
    EXPECT_TRUE(group.hitTestPoint({1050, 115}));
    EXPECT_FALSE(group.hitTestPoint({50, 115}));

    // A width of zero must not leave the object stuck there: the next call has to find a scale
    // again.
    group.setWidth(0);
    group.setWidth(20);
    group.setHeight(60);
    EXPECT_EQ(group.boundsInParent(), (Rect{100, 100, 20, 60}));
    group.setRotation(90);
    EXPECT_NEAR(group.width(), 60, 1e-9);
    group.setWidth(30);
    EXPECT_NEAR(group.width(), 30, 1e-9);
}

TEST(BitmapData, DrawIgnoresTheRootsLookButNotItsDescendants) {
    Container source;
    addBox(source, {0, 0, 10, 10}, RED).setX(10);
    addBox(source, {0, 0, 10, 10}, GREEN).hide();
    source.setPosition({300, 300});
    source.setAlpha(0.1);
    source.setColorTransform(ColorTransform::tint(WHITE, 1));
    source.hide();

    BitmapData picture(50, 30, BLUE);
    picture.draw(source, Matrix::scaling(2, 2));
    source.removeChildren();

    const Image image = picture.toImage(2);
    EXPECT_EQ(image.rect(), (PixelRect{0, 0, 100, 60}));
    // Red spans 10 to 20, doubled by the matrix and again by toImage to 40 to 80. Green would fill
    // 0 to 40 if its hiding were ignored.
    EXPECT_EQ(image.colorAt(39, 10), BLUE);
    EXPECT_EQ(image.colorAt(40, 10), RED);
    EXPECT_EQ(image.colorAt(79, 39), RED);
}

TEST(BitmapData, IsCutToItsSizeAndKeepsWhatItWasWhenCopied) {
    BitmapData small(10, 10);
    small.draw(Shape({.box = {-50, -50, 100, 100}, .fill = RED}));
    BitmapData large(40, 40);
    large.draw(small, Matrix::translation(20, 20));
    small.draw(BitmapData(10, 10, Image{1, 1, {0xFF00FF00}}));

    EXPECT_EQ(inkOf(large.toImage()), (PixelRect{20, 20, 10, 10}));
    EXPECT_EQ(large.toImage().colorAt(25, 25), RED);
    EXPECT_EQ(small.toImage().colorAt(0, 9), GREEN);
}

}  // namespace
}  // namespace engine
