#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// How far a bone is from its rest.
struct BonePose {
    double turn = 0;
    Point offset;
    Point scale{1, 1};

    /// Both together.
    BonePose plus(const BonePose& other) const;
    static BonePose blend(const BonePose& from, const BonePose& to, double amount);
    bool operator==(const BonePose&) const = default;
};

/// A pose for each bone of a skeleton.
using Stance = std::vector<BonePose>;

/// Where the end of a limb is wanted.
struct Reach {
    Point target;
    /// The bone that `target` is measured from; else it is in the skeleton's coordinates.
    std::optional<int> from;
    /// -1 bends the joint against its habit.
    int bend = 1;
};

struct Skeleton {
    struct Bone {
        std::string name;
        /// Earlier in the list; the root is its own parent.
        int parent = 0;
        BonePose rest;
        /// Follows its parent's position and size but does not turn with it.
        bool upright = false;
    };
    /// Three bones in a row, such as shoulder, elbow and hand.
    struct Limb {
        std::string name;
        int upper = 0;
        int lower = 0;
        int end = 0;
        /// 1 swings the joint anticlockwise off the straight line, -1 clockwise.
        int bend = 1;
    };

    std::optional<int> findBone(std::string_view name) const;
    std::optional<int> findLimb(std::string_view name) const;

    /// For each bone, the transform from its coordinates to the skeleton's.
    std::vector<Matrix> pose(const Stance& stance) const;
    /// Turns the limb's two bones so that its end lies on the target, or points at one that is too far. Of the angles
    /// that do so it takes those nearest to `previous`, so that a blend goes the short way round.
    void solve(Stance& stance, const Limb& limb, const Reach& reach, const Stance& previous) const;

    std::vector<Bone> bones{{.name = "root"}};
    std::vector<Limb> limbs;
};

}  // namespace engine
