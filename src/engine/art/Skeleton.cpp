/*
 * Places the bones of a skeleton and bends its limbs towards targets. pose adds a stance to the
 * rest pose and chains the results from parent to child into matrices. solve calls pose to bring a
 * target into the coordinates of the limb's parent, works out the two joint angles from a
 * triangle, and writes them back into the stance as turns relative to rest. A caller therefore
 * needs to call pose again after solve to see the bent limb.
 */
#include "engine/art/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

Point lerp(Point from, Point to, double amount) {
    return {std::lerp(from.x, to.x, amount), std::lerp(from.y, to.y, amount)};
}

Point scaled(Point point, Point scale) {
    return {point.x * scale.x, point.y * scale.y};
}

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

double directionOf(Point vector) {
    return std::atan2(vector.y, vector.x) * DEGREES_PER_RADIAN;
}

/// The angle between the sides `a` and `b` of a triangle; a triangle that cannot close lies flat.
double cornerAngle(double a, double b, double opposite) {
    // With a side of no length there is no angle, and the formula below would divide by zero.
    if (a * b == 0) return 0;
    // This is the law of cosines: sides 3 and 4 opposite 5 give (9 + 16 - 25) / 24 = 0, so 90
    // degrees. The clamp turns a side that is too long into 180 and one that is too short into 0,
    // where acos would give NaN.
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0)) * DEGREES_PER_RADIAN;
}

double nearest(double angle, double reference) {
    // Shifts the angle by whole circles to within 180 degrees of the reference: 350 near 10
    // becomes 10 - 20 = -10.
    return reference + std::remainder(angle - reference, 360);
}

template <class Named>
std::optional<int> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

}  // namespace

BonePose BonePose::plus(const BonePose& other) const {
    // Turns and offsets add up while scales multiply, so a default BonePose changes nothing.
    return {turn + other.turn, offset + other.offset, scaled(scale, other.scale)};
}

BonePose BonePose::blend(const BonePose& from, const BonePose& to, double amount) {
    return {std::lerp(from.turn, to.turn, amount), lerp(from.offset, to.offset, amount),
            lerp(from.scale, to.scale, amount)};
}

std::optional<int> Skeleton::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<int> Skeleton::findLimb(std::string_view name) const {
    return indexOf(limbs, name);
}

std::vector<Matrix> Skeleton::pose(const Stance& stance) const {
    std::vector<Matrix> matrices(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose local = bones[i].rest.plus(stance[i]);
        // Parents stand earlier in the list, so their matrices are ready. The root reads its own
        // entry before it is filled and so starts from a default Matrix. The stance needs an entry
        // for each bone.
        const Matrix parent = matrices[bones[i].parent];
        const Matrix anchor = parent * Matrix::translation(local.offset.x, local.offset.y);
        // The parent's turn is taken out after the offset is applied and before the bone's own
        // turn. An upright bone thus still moves with its parent and can still be turned itself.
        matrices[i] = (bones[i].upright ? anchor.upright() : anchor) *
                      Matrix::compose({}, local.scale.x, local.scale.y, local.turn);
    }
    return matrices;
}

void Skeleton::solve(Stance& stance, const Limb& limb, const Reach& reach, const Stance& previous) const {
    const std::vector<Matrix> matrices = pose(stance);
    const auto toParent = matrices[bones[limb.upper].parent].inverted();
    // A parent scaled to nothing has no inverse, so the limb keeps the turns it had.
    if (!toParent) return;
    const auto local = [&](int bone) { return bones[bone].rest.plus(stance[bone]); };
    const BonePose upper = local(limb.upper);
    const BonePose lower = local(limb.lower);

    const Point target =
        toParent->apply(reach.from ? matrices[*reach.from].apply(reach.target) : reach.target) - upper.offset;
    // Both segments are measured as drawn at zero turn: the lower joint's offset under the upper
    // bone's scale, and the end's offset under the scales of both bones.
    const Point upperSegment = scaled(lower.offset, upper.scale);
    const Point lowerSegment = scaled(scaled(local(limb.end).offset, lower.scale), upper.scale);
    const double a = lengthOf(upperSegment);
    const double b = lengthOf(lowerSegment);
    const double bend = limb.bend * reach.bend;

    // With segments 3 and 4, a target 5 away in direction 0 and a bend of 1, the upper bone points
    // to -53.13 degrees and the lower to -53.13 + 90 = 36.87, which ends at (5, 0). For a target
    // too far away the corners are 0 and 180, so both bones point straight at it.
    const double upperDirection = directionOf(target) - bend * cornerAngle(a, lengthOf(target), b);
    const double lowerDirection = upperDirection + bend * (180 - cornerAngle(a, b, lengthOf(target)));
    const double upperTurn = upperDirection - directionOf(upperSegment);
    // An upper bone mirrored on one axis reverses the turns of what hangs from it, so the lower
    // turn changes sign.
    const double handedness = upper.scale.x * upper.scale.y < 0 ? -1 : 1;
    const double lowerTurn = handedness * (lowerDirection - directionOf(lowerSegment) - upperTurn);

    stance[limb.upper].turn = nearest(upperTurn - bones[limb.upper].rest.turn, previous[limb.upper].turn);
    // A joint never folds through itself, so it always goes by way of straight.
    stance[limb.lower].turn = nearest(lowerTurn - bones[limb.lower].rest.turn, 0);
}

}  // namespace engine
