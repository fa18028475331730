/*
 * Turns a parsed definition into a Rig, and fails at the offending node when it meets an unknown
 * name. readRig drives the work in an order that matters: bones and limbs first, then variables,
 * then the layers, presets and motions that refer to both by index. A preset is merged from those
 * it is like and its own entries. A motion is keyed with such presets, has its reaches solved into
 * turns, and is then filled in to a value for each frame. readPresetEntry handles a single entry
 * and also serves callers that have a scene.
 */
#include "engine/art/RigReader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/art/Templates.h"
#include "engine/art/Timing.h"

namespace engine {

namespace {

// Limits how deep a chain of `like` is followed. A preset that names itself, directly or through
// others, would otherwise recurse without end.
constexpr int MAX_LIKE_DEPTH = 16;

int readBone(const Skeleton& skeleton, const Node& name) {
    const auto bone = skeleton.findBone(name.text());
    if (!bone) name.fail(fmt::format("there is no bone \"{}\"", name.text()));
    return *bone;
}

int readVariable(const Rig& rig, const Node& where, std::string_view name) {
    const auto variable = rig.findVariable(name);
    if (!variable) where.fail(fmt::format("there is no variable \"{}\"", name));
    return *variable;
}

/// `offsetKey` is "at" where a bone or a layer is placed and "by" where it is moved.
BonePose readBonePose(const Node& node, std::string_view offsetKey) {
    return {.turn = node["turn"].numberOr(0),
            .offset = node[offsetKey] ? node[offsetKey].point() : Point{},
            .scale = node["scale"] ? node["scale"].scale() : Point{1, 1}};
}

int readBend(const Node& node) {
    // Only the sign counts: -0.5 gives -1, while 0 or a missing entry gives 1. Skeleton::solve
    // multiplies the limb's bend by the reach's and uses the product as a sign, so neither may
    // have another size.
    return node["bend"].numberOr(1) < 0 ? -1 : 1;
}

Reach readReach(const Rig& rig, const Node& node, const std::optional<Matrix>& sceneToRig) {
    // A bare point is a target in the rig's own coordinates, with the joint bending as usual.
    if (!node.isMap()) return {.target = node.point()};
    node.allowOnly({"on", "at", "bend"});
    Reach reach{.target = node["at"] ? node["at"].point() : Point{}, .bend = readBend(node)};
    if (!node["on"]) return reach;
    // A scene target is converted at once, so `from` stays empty and the target counts as one in
    // the rig's coordinates. Without a matrix, "scene" is looked up as a bone's name like any
    // other.
    if (node["on"].text() == "scene" && sceneToRig) {
        reach.target = sceneToRig->apply(reach.target);
    } else {
        reach.from = readBone(rig.skeleton, node["on"]);
    }
    return reach;
}

Skeleton readSkeleton(const Node& definition) {
    Skeleton skeleton;
    for (const auto& [name, bone] : definition["bones"].entries()) {
        bone.allowOnly({"on", "at", "turn", "scale", "upright"});
        // The parent is looked up among the bones read so far, which begin with the root. A bone
        // must therefore be written after the one it is on, and this gives the order that
        // Skeleton::pose relies on. Without "on" it hangs from bone 0, the root.
        skeleton.bones.push_back({.name = name.text(),
                                  .parent = bone["on"] ? readBone(skeleton, bone["on"]) : 0,
                                  .rest = readBonePose(bone, "at"),
                                  .upright = bone["upright"].booleanOr(false)});
    }
    for (const auto& [name, limb] : definition["limbs"].entries()) {
        limb.allowOnly({"bones", "bend"});
        if (!limb["bones"]) name.fail("a limb needs its three bones");
        const auto bones = limb["bones"].tuple(3, 3);
        skeleton.limbs.push_back({name.text(), readBone(skeleton, bones[0]), readBone(skeleton, bones[1]),
                                  readBone(skeleton, bones[2]), readBend(limb)});
    }
    return skeleton;
}

Rig::Pattern readPattern(const Rig& rig, const Node& node) {
    Rig::Pattern pattern{.folder = &node.folder()};
    std::string_view rest = node.text();
    // Each round cuts off the text before a "{" together with the variable after it.
    // "arm_{side}_up" gives the piece "arm_" followed by the variable `side`, and leaves "_up" as
    // the rest.
    for (auto open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const auto close = rest.find('}', open);
        if (close == std::string_view::npos) node.fail("a \"{\" is not closed");
        pattern.pieces.push_back(
            {std::string(rest.substr(0, open)), readVariable(rig, node, rest.substr(open + 1, close - open - 1))});
        rest.remove_prefix(close + 1);
    }
    // The rest is added even when it is empty, so a pattern without variables has exactly one
    // piece and one with variables has at least two. Rig::Pattern::isFixed depends on this.
    pattern.pieces.push_back({std::string(rest)});
    return pattern;
}

// The items are alternatives, while the entries inside one item must hold together. An item with
// the entries hand: [open, flat] and view: side becomes one case of two conditions, the first with
// two values.
std::vector<Rig::Case> readCases(const Rig& rig, const Node& node) {
    std::vector<Rig::Case> cases;
    for (const Node& item : node.items()) {
        Rig::Case& conditions = cases.emplace_back();
        for (const auto& [name, values] : item.entries()) {
            conditions.push_back({.variable = readVariable(rig, name, name.text())});
            for (const Node& value : values.items())
                conditions.back().values.push_back(value.text());
        }
    }
    return cases;
}

Rig::Layer readLayer(const Rig& rig, const Node& node) {
    node.allowOnly({"bone", "draw", "when", "unless", "at", "turn", "scale", "flip"});
    const BonePose place = readBonePose(node, "at");
    // The flip goes into the horizontal scale: a flipped layer with scale 2 by 3 is composed with
    // -2 and 3.
    const double mirror = node["flip"].booleanOr(false) ? -1 : 1;
    Rig::Layer layer{.bone = node["bone"] ? readBone(rig.skeleton, node["bone"]) : 0,
                     .matrix = Matrix::compose(place.offset, place.scale.x * mirror, place.scale.y, place.turn)};
    for (const Node& candidate : node["draw"].items())
        layer.candidates.push_back(readPattern(rig, candidate));
    layer.when = readCases(rig, node["when"]);
    layer.unless = readCases(rig, node["unless"]);
    return layer;
}

/// `kin` holds the presets that `like` may name.
Preset readPreset(const Rig& rig, const Node& node, const Node& kin, int depth = 0) {
    if (depth > MAX_LIKE_DEPTH) node.fail("this refers back to itself");
    Preset preset;
    // These are merged in the order they are named, so where two set the same thing the later one
    // wins.
    for (const Node& name : node["like"].items()) {
        if (!kin[name.text()]) name.fail(fmt::format("there is no \"{}\" to be like", name.text()));
        preset.merge(readPreset(rig, kin[name.text()], kin, depth + 1), rig.skeleton);
    }
    // The preset's own entries are gathered apart and merged last. They override what was taken
    // over, and going through merge lets a bone turned by hand here end a reach that came from
    // `like`.
    Preset own;
    for (const auto& [key, value] : node.entries()) {
        if (key.text() != "like" && !readPresetEntry(rig, key, value, own)) {
            key.fail(fmt::format("there is no variable, bone or limb \"{}\"", key.text()));
        }
    }
    preset.merge(own, rig.skeleton);
    return preset;
}

// The whole table is passed along as kin in its unread form, so a preset may be like one that is
// written further down.
Rig::Named<Preset> readPresets(const Rig& rig, const Node& table) {
    Rig::Named<Preset> presets;
    for (const auto& [name, node] : table.entries())
        presets[name.text()] = readPreset(rig, node, table);
    return presets;
}

/// The values on each frame of a loop, given those on its keyed frames.
template <class T, class Blend>
std::vector<T> fillLoop(const std::map<int, T>& keys, int frames, Blend blend) {
    std::vector<T> values(frames);
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        // The last key runs on past the end of the loop to the first. With 12 frames and keys on 3
        // and 9, the spans are 3 to 9 and 9 to 15, so each frame is written once. A single key
        // spans the whole loop and blends with itself.
        const bool isLast = std::next(key) == keys.end();
        const auto next = isLast ? keys.begin() : std::next(key);
        const FrameRange span{key->first, next->first + (isLast ? frames : 0)};
        for (int frame = span.first; frame < span.last; ++frame) {
            // Frames count from 1 and the list from 0. In a loop of 12, frame 13 of the last span
            // wraps round to index 0, which is frame 1.
            values[(frame - 1) % frames] = blend(key->second, next->second, span.progress(frame));
        }
    }
    return values;
}

/// The keyed frames of a motion, by what they move.
struct MotionKeys {
    std::map<int, std::map<int, BonePose>> bones;
    std::map<int, bool> replacesTurn;
    std::map<int, std::map<int, std::string>> variables;
};

MotionKeys readMotionKeys(const Rig& rig, const std::vector<Key>& keys, const Preset& view, const Node& poses) {
    MotionKeys result;
    Stance bent(rig.skeleton.bones.size());
    for (const Key& key : keys) {
        Preset preset = readPreset(rig, *key.values, poses);
        // Each key is solved starting from the stance of the one before, so that the turns of a
        // reaching limb go on from there instead of jumping by a full circle.
        bent = rig.stanceOf({&view, &preset}, bent);
        for (const auto& [index, reach] : preset.reaches) {
            for (const int bone : {rig.skeleton.limbs[index].upper, rig.skeleton.limbs[index].lower}) {
                // A Motion has no reaches, so the solved turns are stored in their place. They
                // already include the turn that the view gives the bone, which is why they must
                // replace the pose's turn: added to it, that part would count twice.
                preset.bones[bone].turn = bent[bone].turn;
                result.replacesTurn[bone] = true;
            }
        }
        // A key that covers several frames is stored on its first and its last. Blending between
        // two equal poses then holds it still in between.
        for (const int frame : {key.frames.first, key.frames.last}) {
            for (const auto& [bone, pose] : preset.bones)
                result.bones[bone][frame] = pose;
            for (const auto& [variable, value] : preset.variables)
                result.variables[variable][frame] = value == "keep" ? "" : value;
        }
    }
    return result;
}

Motion readMotion(const Rig& rig, const std::string& name, const Node& node, const Node& poses) {
    node.allowOnly({"frames", "keys", "ease"});
    Motion motion{.frames = readLength(node["frames"])};
    const auto at = name.find('@');
    // A name such as "walk@side" is solved against the view after the "@", a plain one against the
    // view in the variables' defaults. If the rig has no such view, an empty preset stands in.
    const auto view =
        rig.views.find(at == std::string::npos ? rig.viewOf(rig.defaults) : std::string_view(name).substr(at + 1));
    MotionKeys keys = readMotionKeys(rig, readKeys(node["keys"], motion.frames),
                                     view == rig.views.end() ? Preset{} : view->second, poses);

    const auto glide = [ease = readEase(node["ease"], Ease::SMOOTH)](const BonePose& from, const BonePose& to,
                                                                     double t) {
        return BonePose::blend(from, to, eased(ease, t));
    };
    // Text cannot be blended, so a variable keeps the value of its key until the next key begins.
    const auto hold = [](const std::string& from, const std::string&, double) { return from; };
    for (const auto& [bone, values] : keys.bones) {
        // The lookup in `replacesTurn` adds false for a bone that no reach has moved, so `keys`
        // cannot be const.
        motion.bones.push_back({bone, keys.replacesTurn[bone], fillLoop(values, motion.frames, glide)});
    }
    for (const auto& [variable, values] : keys.variables) {
        motion.variables.push_back({variable, fillLoop(values, motion.frames, hold)});
    }
    return motion;
}

std::vector<std::string> readFirst(const Node& names, const Rig::Named<Preset>& table, const std::string& kind,
                                   const char* usual) {
    // The usual name applies only when the entry is missing and the table has it. An explicit
    // "none" goes on to readNames and gives an empty list.
    if (!names && table.contains(usual)) return {usual};
    return readNames(names, table, kind);
}

}  // namespace

bool isRig(const Node& definition) {
    return definition["bones"] || definition["body"];
}

bool readPresetEntry(const Rig& rig, const Node& key, const Node& value, Preset& preset,
                     const std::optional<Matrix>& sceneToRig) {
    const std::string& name = key.text();
    if (!value) key.fail(fmt::format("\"{}\" needs a value", name));
    // The first match wins, in the order palette, variable, limb, bone. A limb that shares its
    // name with a bone therefore hides the bone here.
    if (name == "palette") {
        preset.palette = readPalette(value);
    } else if (const auto variable = rig.findVariable(name)) {
        preset.variables[*variable] = value.text();
    } else if (const auto limb = rig.skeleton.findLimb(name)) {
        preset.reaches[*limb] = readReach(rig, value, sceneToRig);
    } else if (const auto bone = rig.skeleton.findBone(name)) {
        if (value.isMap()) value.allowOnly({"turn", "by", "scale"});
        // A bare number is short for a turn, and leaves offset and scale neutral.
        preset.bones[*bone] = value.isMap() ? readBonePose(value, "by") : BonePose{.turn = value.number()};
    } else {
        return false;
    }
    return true;
}

Rig readRig(const Node& definition, std::string name) {
    definition.allowOnly({"bones", "limbs", "vars", "layers", "palette", "views", "faces", "costumes", "poses",
                          "motions", "idle", "size", "face", "costume", "pose"});
    Rig rig{.name = std::move(name), .size = definition["size"].numberOr(1), .skeleton = readSkeleton(definition)};
    for (const auto& [variable, value] : definition["vars"].entries()) {
        // readPresetEntry looks for variables before bones, so a variable with a bone's name would
        // make that bone unreachable in presets.
        if (rig.skeleton.findBone(variable.text()))
            variable.fail(fmt::format("\"{}\" is already a bone", variable.text()));
        // Names and defaults grow together, so one index fits both lists.
        rig.variableNames.push_back(variable.text());
        rig.defaults.push_back(value.text());
    }
    for (const Node* palette : flatten(definition["palette"]))
        recolor(rig.palette, readPalette(*palette));
    for (const Node* layer : flatten(definition["layers"]))
        rig.layers.push_back(readLayer(rig, *layer));

    // Presets come before motions because readMotion looks up its view in `rig.views`. The idle
    // motions and the first face, costume and pose are checked against finished tables, so they
    // come last.
    rig.views = readPresets(rig, definition["views"]);
    rig.faces = readPresets(rig, definition["faces"]);
    rig.costumes = readPresets(rig, definition["costumes"]);
    rig.poses = readPresets(rig, definition["poses"]);
    for (const auto& [motion, node] : definition["motions"].entries()) {
        rig.motions[motion.text()] = readMotion(rig, motion.text(), node, definition["poses"]);
    }
    rig.idleMotions = readNames(definition["idle"], rig.motions, "motion");
    rig.firstFace = readFirst(definition["face"], rig.faces, "face", "smile");
    rig.firstCostume = readNames(definition["costume"], rig.costumes, "costume");
    rig.firstPose = readFirst(definition["pose"], rig.poses, "pose", "stand");
    return rig;
}

}  // namespace engine
