#pragma once

#include <map>

#include "engine/art/Palette.h"
#include "engine/art/Skeleton.h"

namespace engine {

class Folder;

/// A value for each of a rig's variables.
using Variables = std::vector<std::string>;

/// A named set of changes to a rig: a view, a face, a costume or a pose. Maps are keyed by index in the rig.
struct Preset {
    std::map<int, BonePose> bones;
    std::map<int, Reach> reaches;
    std::map<int, std::string> variables;
    Palette palette;

    /// Takes over all that `other` sets. Turning a limb's bone by hand ends that limb's reach.
    void merge(const Preset& other, const Skeleton& skeleton);
};

/// A loop, with a value for each of its frames.
struct Motion {
    struct BoneCurve {
        int bone = 0;
        /// The turn replaces the pose's rather than adding to it.
        bool replacesTurn = false;
        std::vector<BonePose> values;
    };
    struct VariableCurve {
        int variable = 0;
        /// "" leaves the variable as it is.
        std::vector<std::string> values;
    };

    int frames = 1;
    std::vector<BoneCurve> bones;
    std::vector<VariableCurve> variables;
};

/// A character: drawings on bones, chosen by variables, with the named ways to arrange them.
struct Rig {
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    /// A drawing's name with variables in it.
    struct Pattern {
        struct Piece {
            std::string text;
            /// The variable that follows the text.
            std::optional<int> variable;
        };
        /// Nothing when one of the variables is "none".
        std::optional<std::string> fill(const Variables& values) const;
        bool mentions(int variable) const;
        bool isFixed() const { return pieces.size() == 1; }

        std::vector<Piece> pieces;
        /// Where it was written.
        Folder* folder = nullptr;
    };
    struct Condition {
        int variable = 0;
        std::vector<std::string> values;
    };
    /// Holds when each of its variables has one of its values.
    using Case = std::vector<Condition>;
    struct Layer {
        bool isShown(const Variables& values) const;
        /// Whether one of its cases names this value of the variable.
        bool tests(int variable, const std::string& value) const;

        int bone = 0;
        Matrix matrix;
        /// The first that names a drawing is shown.
        std::vector<Pattern> candidates;
        /// Shown in any case of `when`, if there are some, and in no case of `unless`.
        std::vector<Case> when, unless;
    };

    std::optional<int> findVariable(std::string_view name) const;
    /// The value of the variable "view", or "".
    std::string_view viewOf(const Variables& values) const;
    /// The sum of `presets`, with their limbs bent. See `Skeleton::solve` for `previous`.
    Stance stanceOf(const std::vector<const Preset*>& presets, const Stance& previous) const;

    /// The entry "name@view" if there is one, else "name", else null.
    template <class T>
    static const T* forView(const Named<T>& table, const std::string& name, std::string_view view) {
        auto found = table.find(name + "@" + std::string(view));
        if (found == table.end()) found = table.find(name);
        return found == table.end() ? nullptr : &found->second;
    }

    std::string name;
    double size = 1;
    Skeleton skeleton;
    std::vector<std::string> variableNames;
    Variables defaults;
    Palette palette;
    /// Back to front.
    std::vector<Layer> layers;
    Named<Preset> views, faces, costumes, poses;
    Named<Motion> motions;
    std::vector<std::string> idleMotions;
    /// What a placement starts with.
    std::vector<std::string> firstFace, firstCostume, firstPose;
};

}  // namespace engine
