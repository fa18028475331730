/*
 * Turns a placement's keys into a timeline of moves, looks and cues. The state gathers what the
 * keys so far have asked for: presets by name, and over them what was set by hand. A key first
 * changes that state; then the stance and the look are worked out afresh from it and written down
 * where they differ from the last ones. Keys must come in frame order, since a move starts from
 * the stance that earlier moves give.
 */
#include "engine/art/PerformanceReader.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/art/RigReader.h"

namespace engine {

namespace {

/// How long the body takes to swing into a pose that is keyed on one frame or begins a motion.
constexpr int SWING_FRAMES = 4;

// `setByHand` passes over these, because the other steps of `read` and the constructor deal with
// them.
constexpr std::array<std::string_view, 7> DIRECTIONS{"face", "costume", "pose", "facing", "motion", "emote", "idle"};

std::string readView(const Node& facing) {
    const std::string& way = facing.text();
    if (way == "left" || way == "right") return "side";
    if (way != "front" && way != "back")
        facing.fail(fmt::format("expected left, right, front or back, not \"{}\"", way));
    return way;
}

/// Adds `fresh` cues to `cues`. Those of a single-frame key end the ones that `open` lists, and are open in turn.
template <class Cue>
void addCues(std::vector<Cue>& cues, std::vector<std::size_t>& open, std::vector<Cue> fresh, const Key& key,
             int length) {
    // A single-frame key ends the open cues even if it brings no fresh ones. With a length of 48,
    // a cue keyed on 1 runs to 48 until a key on 20 cuts it to 19; the new cue then runs from 20
    // to 48. A range leaves the open cues running beside its own.
    if (!key.isRange()) {
        for (const std::size_t index : open)
            cues[index].frames.last = key.frames.first - 1;
        open.clear();
    }
    for (Cue& cue : fresh) {
        cue.frames = {key.frames.first, key.isRange() ? key.frames.last : length};
        if (!key.isRange()) open.push_back(cues.size());
        cues.push_back(std::move(cue));
    }
}

}  // namespace

// `rig_` is declared before `performance_`, so the reference is taken before the pointer is moved
// away.
PerformanceReader::PerformanceReader(std::shared_ptr<const Rig> rig, std::shared_ptr<Catalog> catalog,
                                     const Node& placement, const Tracks& tracks, int length)
    : rig_(*rig),
      tracks_(tracks),
      length_(length),
      performance_(std::move(rig), std::move(catalog)),
      state_{rig_.firstFace, rig_.firstCostume, rig_.firstPose} {
    performance_.idles_ = placement["idle"].booleanOr(true);
    addFolder(placement["rig"]);
    // This first move gives `addMove` a last move to look back on and `stanceAt` one to find.
    const Stance first = stance(Stance(rig_.skeleton.bones.size()));
    performance_.moves_.push_back({.from = first, .to = first});
}

void PerformanceReader::read(const Key& key, const KeyFilter& isForeign) {
    turnTo(key);
    const State before = state_;
    choosePresets(key);
    setByHand(key, isForeign);
    addMove(key);
    // A wave returns to where it began, so its pose, bones and reaches are taken back once
    // `addMove` has used them as its target. This comes before `addLook`, so the look does not
    // keep the wave's pose or reaches. Variables set by hand on the key stay.
    if (key.ease == Ease::WAVE) {
        state_.pose = before.pose;
        state_.manual.bones = before.manual.bones;
        state_.manual.reaches = before.manual.reaches;
    }
    addLook(key);
    readCues(key);
    settledFrame_ = key.frames.first;
}

// Moves the performance out, so it must be the last step; the emotes are held apart and can still
// be asked for.
std::shared_ptr<const Performance> PerformanceReader::finish() {
    return std::make_shared<Performance>(std::move(performance_));
}

/// Another view is another set of drawings, so there is nothing to glide through.
void PerformanceReader::turnTo(const Key& key) {
    if (!key["facing"]) return;
    const std::string view = readView(key["facing"]);
    const auto variable = rig_.findVariable("view");
    if (!variable) return;
    // Compared before the new view is stored, as `look` reads the state.
    const bool turns = look().variables[*variable] != view;
    state_.manual.variables[*variable] = view;
    if (!turns) return;
    const Stance turned = stance(Stance(rig_.skeleton.bones.size()));
    // The move has one stance at both ends, which makes the turn a cut. It also ends on the key's
    // frame, so a pose on the same single-frame key cannot begin its swing any earlier.
    performance_.moves_.push_back({.frames = {key.frames.first, key.frames.first}, .from = turned, .to = turned});
}

void PerformanceReader::choosePresets(const Key& key) {
    if (key["face"]) {
        state_.face = readNames(key["face"], rig_.faces, "face");
        forgetManualVariables(rig_.faces);
    }
    if (key["costume"]) {
        state_.costume = readNames(key["costume"], rig_.costumes, "costume");
        forgetManualVariables(rig_.costumes);
    }
    if (key["pose"]) {
        state_.pose = readNames(key["pose"], rig_.poses, "pose");
        forgetManualVariables(rig_.poses);
        // A new pose would otherwise stay hidden under the bones and reaches set by hand for the
        // old one. What this key sets by hand is added later, by `setByHand`, and so survives.
        state_.manual.bones.clear();
        state_.manual.reaches.clear();
    }
}

// Drops the variables that any preset of the table sets, not just the chosen one, so that no older
// setting by hand covers the new preset. The view is spared, because `facing` chose it.
void PerformanceReader::forgetManualVariables(const Rig::Named<Preset>& table) {
    const auto view = rig_.findVariable("view");
    for (const auto& [name, preset] : table) {
        for (const auto& [variable, value] : preset.variables) {
            if (variable != view) state_.manual.variables.erase(variable);
        }
    }
}

void PerformanceReader::setByHand(const Key& key, const KeyFilter& isForeign) {
    // A point of the scene is brought into the rig's own units as the rig stands on the key's last
    // frame, when the hand should have arrived. A matrix without an inverse leaves points as they
    // are.
    const auto sceneToRig = (tracks_.matrixAt(key.frames.last) * Matrix::scaling(rig_.size, rig_.size)).inverted();
    // Kept apart from the state so that the check at the end covers only the variables of this
    // key.
    Preset changes;
    for (const auto& [name, value] : key.values->entries()) {
        if (!value || isForeign(name.text()) || std::ranges::count(DIRECTIONS, name.text()) > 0) continue;
        if (!readPresetEntry(rig_, name, value, changes, sceneToRig.value_or(Matrix{}))) {
            name.fail(fmt::format("\"{}\" is no key of a placement and no variable, bone or limb of {}", name.text(),
                                  rig_.name));
        }
        addFolder(value);
    }
    state_.manual.merge(changes, rig_.skeleton);

    const Performance::Look result = look();
    for (const auto& [variable, value] : changes.variables) {
        const std::string& name = rig_.variableNames[variable];
        if (!isDrawn(variable, result)) key[name].fail(fmt::format("no drawing shows \"{}: {}\"", name, value));
    }
}

void PerformanceReader::readCues(const Key& key) {
    if (key["motion"]) {
        std::vector<Performance::Cue> motions;
        for (std::string& name : readNames(key["motion"], rig_.motions, "motion"))
            motions.push_back({std::move(name)});
        addCues(performance_.motions_, openMotions_, std::move(motions), key, length_);
    }
    if (key["emote"]) {
        std::vector<Emote> emotes;
        for (const Node& name : key["emote"].items()) {
            // "none" adds no cue, yet on a single-frame key `addCues` still ends the open emotes.
            if (name.text() != "none") emotes.push_back({name});
        }
        addCues(emotes_, openEmotes_, std::move(emotes), key, length_);
    }
}

void PerformanceReader::addFolder(const Node& node) {
    auto& folders = performance_.folders_;
    // New folders go to the front, and `Performance::find` searches from there, so a later key's
    // drawings win over those of the same name from an earlier one. A known folder keeps its
    // place.
    if (std::ranges::count(folders, &node.folder()) == 0) folders.insert(folders.begin(), &node.folder());
}

PerformanceReader::Presets PerformanceReader::presets() const {
    const auto combined = [&](const Rig::Named<Preset>& table, const std::vector<std::string>& names,
                              std::string_view view) {
        Preset sum;
        for (const std::string& name : names) {
            if (const Preset* preset = Rig::forView(table, name, view)) sum.merge(*preset, rig_.skeleton);
        }
        return sum;
    };
    // A pose may choose the view, unless the placement has.
    Variables variables = rig_.defaults;
    // The view must be known before presets can be picked for it, so the poses are first combined
    // without one, just to see which view they and the settings by hand ask for.
    Preset chosen = combined(rig_.poses, state_.pose, "");
    chosen.merge(state_.manual, rig_.skeleton);
    for (const auto& [variable, value] : chosen.variables)
        variables[variable] = value;
    const std::string view(rig_.viewOf(variables));

    return {combined(rig_.views, {view}, ""), combined(rig_.costumes, state_.costume, view),
            combined(rig_.poses, state_.pose, view), combined(rig_.faces, state_.face, view)};
}

Performance::Look PerformanceReader::look() const {
    Performance::Look look{.variables = rig_.defaults, .palette = rig_.palette};
    const Presets named = presets();
    // Later presets override earlier ones, so what was set by hand comes last.
    for (const Preset* preset : {&named.view, &named.costume, &named.pose, &named.face, &state_.manual}) {
        for (const auto& [variable, value] : preset->variables)
            look.variables[variable] = value;
        recolor(look.palette, preset->palette);
        for (const auto& [index, reach] : preset->reaches)
            look.busyBones.insert({rig_.skeleton.limbs[index].upper, rig_.skeleton.limbs[index].lower});
    }
    return look;
}

Stance PerformanceReader::stance(const Stance& previous) const {
    Presets named = presets();
    // Merged into the pose instead of passed as a preset of its own, because `stanceOf` adds
    // presets up while `merge` replaces. A bone that the pose turns by 30 and the hand by 10 thus
    // ends at 10, to which view, costume and face still add.
    named.pose.merge(state_.manual, rig_.skeleton);
    return rig_.stanceOf({&named.view, &named.costume, &named.face, &named.pose}, previous);
}

void PerformanceReader::addMove(const Key& key) {
    auto& moves = performance_.moves_;
    const Performance::Move& last = moves.back();
    // After a wave the body is back where the wave began.
    const Stance& resting = last.ease == Ease::WAVE ? last.from : last.to;
    Performance::Move move{.frames = key.frames, .ease = key.ease, .times = key.times, .to = stance(resting)};
    if (move.to == resting) return;

    const int frame = key.frames.first;
    if (key.isRange()) {
        // Only the first frames go to the swing, which leaves the rest of the range to the motion:
        // a key over 10 to 40 swings from 10 to 14.
        if (key["motion"] && key.ease != Ease::WAVE)
            move.frames.last = std::min(move.frames.last, frame + SWING_FRAMES);
    } else if (last.frames.last > frame) {
        // The key interrupts a move that is still running, and takes over its remaining time: a
        // key on 20 during a move over 10 to 30 gives one over 20 to 30.
        move.frames.last = last.frames.last;
    } else {
        // The swing lands on the key, so it begins before it: a key on 20 swings from 16, or from
        // 18 if the previous key or move ended there. Never starting before the last move ends
        // also keeps `moves_` in the order that `stanceAt` needs.
        move.frames.first = std::max({frame - SWING_FRAMES, settledFrame_, last.frames.last});
    }
    // Must be asked before the move is stored, or `stanceAt` would find the new move itself. The
    // references `last` and `resting` may dangle after the `push_back`.
    move.from = performance_.stanceAt(move.frames.first);
    moves.push_back(std::move(move));
}

void PerformanceReader::addLook(const Key& key) {
    auto& looks = performance_.looks_;
    Performance::Look next = look();
    next.firstFrame = key.frames.first;
    if (looks.empty() || next.variables != looks.back().variables || next.palette != looks.back().palette ||
        next.busyBones != looks.back().busyBones) {
        looks.push_back(std::move(next));
    }
}

/// Whether the variable's value means anything to any layer, in any view.
bool PerformanceReader::isDrawn(int variable, const Performance::Look& look) const {
    const std::string& value = look.variables[variable];
    // Switching something off or back to its default is accepted even if no layer draws it.
    if (value == "none" || value == rig_.defaults[variable]) return true;
    return std::ranges::any_of(rig_.layers, [&](const Rig::Layer& layer) {
        const auto draws = [&](const Rig::Pattern& pattern) {
            return pattern.mentions(variable) && performance_.find(pattern, look.variables, look.palette);
        };
        return layer.tests(variable, value) || std::ranges::any_of(layer.candidates, draws);
    });
}

}  // namespace engine
