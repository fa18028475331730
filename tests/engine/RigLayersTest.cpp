/*
 * Writes a doll with one limb and one drawing to a temporary folder, then measures where that
 * drawing ends up. Both tests go through handOf, so a hidden layer shows as a width of 0 and the
 * hand's place as the middle of the bounds.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/display/Clip.h"
#include "standin/TemporaryFolder.h"

namespace engine {
namespace {

constexpr const char* DRAWINGS = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="block"><rect x="-5" y="-5" width="10" height="10"/></g>
</svg>)";

constexpr const char* DOLL = R"(
doll:
  bones: {arm: {at: [0, 0]}, elbow: {on: arm, at: [0, 50]}, hand: {on: elbow, at: [0, 50]}}
  limbs: {reach: {bones: [arm, elbow, hand]}}
  vars: {first: a, second: a}
  layers:
    - {bone: hand, draw: block, when: [{first: a}, {second: a}], unless: {first: c, second: [a, b]}}
  motions:
    swing: {frames: 2, keys: {1: {arm: 90}}}
    grab: {frames: 2, keys: {1: {reach: [100, 0]}}}
)";

/// The bounds of the doll's only drawing, which is on its hand, when it is placed with `settings`.
Rect handOf(const std::string& settings) {
    const standin::TemporaryFolder folder;
    const auto cast = folder.path() / "cast";
    std::filesystem::create_directories(cast);
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the library reads the folder.
    std::ofstream(cast / "doll.svg") << DRAWINGS;
    std::ofstream(cast / "doll.yaml") << DOLL << "scene: {place: [{rig: doll, " << settings << "}]}\n";
    Library library(folder.path());
    const Runtime runtime(library);
    return library.create("scene")->localBounds();
}

TEST(RigLayers, AnyCaseOfWhenShowsALayerAndOnlyAWholeCaseOfUnlessHidesIt) {
    // The unless case needs first to be c and second to be a or b. With first: none it fails, so
    // second: a still shows the layer.
    const std::pair<const char*, bool> cases[] = {{"first: a, second: b", true},
                                                  {"first: c, second: a", false},
                                                  {"first: none, second: a", true},
                                                  {"first: none, second: b", false}};
    for (const auto& [settings, shown] : cases)
        EXPECT_EQ(handOf(settings).width > 0, shown) << settings;
}

TEST(RigLayers, AMotionSwingsOnlyAFreeLimbButMayPlaceABusyOne) {
    // The hand hangs 100 below the arm, so turning the arm by 90 takes it to x = -100. A reach
    // holds the limb against that turn, but the reach in grab replaces the placement's.
    const std::pair<const char*, double> cases[] = {
        {"motion: swing", -100}, {"motion: swing, reach: [0, 100]", 0}, {"motion: grab, reach: [0, 100]", 100}};
    for (const auto& [settings, x] : cases) {
        const Rect hand = handOf(settings);
        EXPECT_NEAR(hand.x + hand.width / 2, x, 1) << settings;
    }
}

}  // namespace
}  // namespace engine
