/*
 * Reads the entries of a timeline into placements, each with its presence, effects, content and
 * tracks. The first key of the kinds table that an entry has decides how its content is read; a
 * rig is played through by a `PerformanceReader` and may bring emotes that ride on it. Riders name
 * their carriers, which may come later in the list, so `finish` ties them together after every
 * entry has been read. Until then a second list, index for index with the placements, keeps the
 * names needed for that.
 */
#include "engine/art/PlacementReader.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "engine/art/Loader.h"
#include "engine/art/PerformanceReader.h"
#include "engine/art/RigReader.h"
#include "engine/art/SymbolReader.h"
#include "engine/art/TrackBuilder.h"
#include "engine/render/Figure.h"

namespace engine {

namespace {

using Words = std::vector<std::string_view>;

/// A kind of placement: the key that makes it one, and the keys that only it takes.
struct Kind {
    std::string_view key;
    // Keys that are allowed beside the key of the kind and the common ones.
    Words options;
};

// `rig` comes before `motion`, which a rig takes too.
const std::vector<Kind> KINDS{
    {"rig", {}},
    {"draw", {"palette"}},
    {"use", {"with", "change", "drop", "start"}},
    {"group", {}},
    {"place", {"frames", "labels", "actions", "states", "start"}},
    {"states", {"labels", "actions", "start"}},
    {"frames", {"labels", "actions", "start"}},
    {"area", {}},
    {"rect", {"fill", "radius", "line"}},
    {"ellipse", {"fill", "line"}},
    {"text", {"box", "size", "color", "bold", "align", "valign", "line", "wrap", "lineHeight", "spacing", "editable"}},
    {"motion", {}},
};
// Stands for an entry with none of the keys above. Its empty key leads `readContent` to an inline
// symbol.
const Kind EMPTY_CLIP;

const Words COMMON_KEYS{"name", "id", "from",    "to",   "during", "enter",      "leave", "hidden",
                        "taps", "on", "upright", "clip", "halo",   "saturation", "keys"};

bool contains(const Words& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

// The order of the table decides between several keys: an entry with both `place` and `frames` is
// a `place`, for which `frames` is an option.
const Kind& kindOf(const Node& node) {
    const auto found = std::ranges::find_if(KINDS, [&](const Kind& kind) { return static_cast<bool>(node[kind.key]); });
    return found == KINDS.end() ? EMPTY_CLIP : *found;
}

// Serves both to reject unknown keys and to tell a `PerformanceReader` which entries of a rig are
// not its own.
bool isPlacementKey(const Kind& kind, std::string_view key) {
    return key == kind.key || contains(kind.options, key) || contains(COMMON_KEYS, key) ||
           TrackBuilder::isProperty(key);
}

bool isTrackKey(std::string_view key) {
    return TrackBuilder::isProperty(key) || TrackBuilder::isKeyOption(key);
}

void checkKeys(const Kind& kind, const Node& node, const std::vector<Key>& keys) {
    const auto reject = [&](const Node& key) {
        key.fail(fmt::format("\"{}\" means nothing here{}", key.text(),
                             kind.key.empty() ? "" : fmt::format(", on a \"{}\"", kind.key)));
    };
    for (const auto& [key, value] : node.entries()) {
        if (value && !isPlacementKey(kind, key.text())) reject(key);
    }
    for (const Key& keyed : keys) {
        // Keyed entries may only change tracks. The one exception is a `draw`, which may switch to
        // another drawing.
        for (const auto& [key, value] : keyed.values->entries()) {
            if (!isTrackKey(key.text()) && !(key.text() == "draw" && kind.key == "draw")) reject(key);
        }
    }
}

// The position of the word becomes the value of the enum, so the choices must stand in the enum's
// order. There must be three of them, as the message names three.
template <class Enum>
Enum readChoice(const Node& node, const Words& choices, Enum fallback) {
    if (!node) return fallback;
    const auto found = std::ranges::find(choices, node.text());
    if (found == choices.end()) node.fail(fmt::format("expected {}, {} or {}", choices[0], choices[1], choices[2]));
    return static_cast<Enum>(found - choices.begin());
}

/// Reads `[width, colour]`; a missing line has no width.
std::pair<double, Color> readLine(const Node& node, Color usual) {
    // `[3]` gives a width of 3 in the usual colour.
    const auto line = node.tuple(0, 2);
    return {line.empty() ? 0 : line[0].number(), line.size() < 2 ? usual : line[1].color()};
}

Placement::Text readText(const Node& node) {
    Placement::Text field;
    field.text = node["text"].text();
    if (node["box"]) field.box = node["box"].rect();
    TextStyle& style = field.style;
    style.size = node["size"].numberOr(style.size);
    style.color = node["color"].colorOr(style.color);
    style.bold = node["bold"].booleanOr(false);
    style.align = readChoice(node["align"], {"left", "center", "right"}, TextAlign::CENTER);
    style.verticalAlign = readChoice(node["valign"], {"top", "middle", "bottom"}, VerticalAlign::MIDDLE);
    style.lineHeight = node["lineHeight"].numberOr(style.lineHeight);
    style.letterSpacing = node["spacing"].numberOr(0);
    style.wrap = node["wrap"].booleanOr(false);
    std::tie(style.outlineWidth, style.outlineColor) = readLine(node["line"], style.outlineColor);
    if (node["editable"]) field.maxChars = node["editable"].integer();
    return field;
}

// The box stands under the key of the kind itself. An area takes neither `fill` nor `line`, so it
// comes out as a transparent rectangle without an outline, marked by `isArea`.
Placement::Picture readFigure(std::string_view kind, const Node& node) {
    Figure figure{.box = node[kind].rect(),
                  .fill = node["fill"].colorOr(TRANSPARENT),
                  .cornerRadius = node["radius"].numberOr(0),
                  .ellipse = kind == "ellipse",
                  .lineColor = TextStyle{}.color};
    std::tie(figure.lineWidth, figure.lineColor) = readLine(node["line"], figure.lineColor);
    return {.visuals = {makeVisual(figure)}, .isArea = kind == "area"};
}

// Takes three forms: the name of a drawing, a map with an `ellipse`, or a list of four numbers for
// a box, with a corner radius as an optional fifth.
VisualPtr readMask(Catalog& catalog, const Node& node) {
    if (node.isScalar()) return catalog.drawing(node, {});
    Figure figure{.fill = Color::rgb(0xFFFFFF), .ellipse = node.isMap()};
    if (figure.ellipse) {
        node.allowOnly({"ellipse"});
        figure.box = node["ellipse"].rect();
    } else {
        const auto values = node.tuple(4, 5);
        figure.box = {values[0].number(), values[1].number(), values[2].number(), values[3].number()};
        if (values.size() == 5) figure.cornerRadius = values[4].number();
    }
    return makeVisual(figure);
}

}  // namespace

void PlacementReader::read(const Node& node) {
    const Kind& kind = kindOf(node);
    const std::vector<Key> keys = readKeys(node["keys"], length_);
    // A rig's entries can also be variables, bones and limbs, which only the rig knows, so
    // `setByHand` checks them instead.
    if (kind.key != "rig") checkKeys(kind, node, keys);

    Placement placement{.name = node["name"] ? node["name"].text() : "",
                        .presence = readPresence(node),
                        .effects = readEffects(node),
                        .hidden = node["hidden"].booleanOr(false),
                        .takesTaps = node["taps"].booleanOr(true)};
    // The content of a rig has to wait for `addActor`, because reaching hands need the finished
    // tracks.
    if (kind.key != "rig") placement.content = readContent(kind.key, node);

    // Adds a drawing to the picture and returns its index. The content's own drawing has index 0,
    // so the first one added here gets 1. It needs a picture as content, which `checkKeys` ensures
    // for non-rigs by allowing a keyed `draw` only on a `draw`.
    TrackBuilder::Content content{.drawingIndex = [&](const Node& name) {
        auto& drawings = std::get<Placement::Picture>(placement.content).visuals;
        drawings.push_back(loader_.catalog()->drawing(name, readPalette(node["palette"])));
        return static_cast<int>(drawings.size()) - 1;
    }};
    if (const auto* nested = std::get_if<Placement::Nested>(&placement.content))
        content.length = nested->symbol->frames;
    placement.tracks = TrackBuilder::build(node, keys, length_, placement.presence, content);

    if (kind.key == "rig") return addActor(std::move(placement), node, keys);
    add(std::move(placement), node);
}

Placement::Content PlacementReader::readContent(std::string_view kind, const Node& node) const {
    if (kind == "draw")
        return Placement::Picture{{loader_.catalog()->drawing(node["draw"], readPalette(node["palette"]))}};
    if (kind == "area" || kind == "rect" || kind == "ellipse") return readFigure(kind, node);
    if (kind == "text") return readText(node);
    // Whatever is left, such as `use`, `group`, `states` or an entry without a kind, holds a
    // symbol.
    if (kind != "motion") return readNested(node);
    if (!node["on"]) node.fail("a motion needs \"on:\" and a rig");
    return Placement::MotionDriver{node["motion"].text()};
}

// `during` may give several ranges, and then `from` and `to` are not looked at. Without it, a
// missing end falls back to that of the timeline: `from: 10` in a length of 48 gives 10 to 48.
std::vector<FrameRange> PlacementReader::readPresence(const Node& node) const {
    std::vector<FrameRange> ranges;
    for (const Node& range : node["during"].items())
        ranges.push_back(readFrameRange(range, length_));
    if (!ranges.empty()) return ranges;
    const FrameRange range{node["from"] ? readFrame(node["from"], length_) : 1,
                           node["to"] ? readFrame(node["to"], length_) : length_};
    if (range.last < range.first) node["to"].fail("\"to\" lies before \"from\"");
    return {range};
}

Effects PlacementReader::readEffects(const Node& node) const {
    Effects effects{.saturation = node["saturation"].numberOr(1)};
    if (node["clip"]) effects.mask = readMask(*loader_.catalog(), node["clip"]);
    std::tie(effects.haloWidth, effects.haloColor) = readLine(node["halo"], effects.haloColor);
    return effects;
}

Placement::Nested PlacementReader::readNested(const Node& node) const {
    // A group is read with the length of this timeline and follows its frames, so it has no start
    // of its own.
    if (node["group"]) return {.symbol = readGroup(loader_, node["group"], length_), .followsParent = true};
    Placement::Nested nested{.symbol = node["use"] ? loader_.usedBy(node) : readInlineSymbol(loader_, node)};
    // The frame is checked against the length of the nested symbol, not of this timeline. If both
    // keys are given, `frame` wins, as it is read last.
    for (const char* key : {"start", "frame"}) {
        if (node[key]) nested.startFrame = readFrame(node[key], nested.symbol->frames);
    }
    return nested;
}

void PlacementReader::addActor(Placement placement, const Node& node, const std::vector<Key>& keys) {
    const auto rig = loader_.rig(loader_.catalog()->definition(node["rig"]));
    // The reader keeps a reference to the tracks inside `placement`, so all keys must be read
    // before the placement is moved into the list.
    PerformanceReader acting(rig, loader_.catalog(), node, placement.tracks, length_);
    acting.read({.values = &node}, [&](std::string_view key) { return isPlacementKey(kindOf(node), key); });
    for (const Key& key : keys)
        acting.read(key, isTrackKey);
    placement.content = Placement::Actor{acting.finish()};
    add(std::move(placement), node);
    // The emotes follow their actor in the list, which puts them in front of it, and the actor's
    // index is known only once it has been added.
    addEmotes(acting, placements_.size() - 1);
}

void PlacementReader::addEmotes(const PerformanceReader& acting, std::size_t actor) {
    // The rig lives behind a shared pointer, so this reference holds while `add` makes the list of
    // placements grow.
    const Rig& rig = std::get<Placement::Actor>(placements_[actor].content).performance->rig();
    for (const auto& [name, frames] : acting.emotes()) {
        // An emote called "smile" is the definition "emote_smile".
        const Definition& emote = loader_.catalog()->definition(name.makeScalar("emote_" + name.text()));
        Placement placement;
        placement.content = Placement::Nested{loader_.symbol(emote)};
        placement.presence.push_back(frames);
        placement.carrier = {actor, rig.skeleton.findBone("emote"), true};
        placement.takesTaps = false;
        // The empty node gives the emote no name to be found by and no `on`, so `finish` leaves
        // the carrier set here alone.
        add(std::move(placement), {});
    }
}

// The only place where either list grows, which keeps index `i` the same placement in both.
void PlacementReader::add(Placement placement, const Node& node) {
    placements_.push_back(std::move(placement));
    Node& handle = handles_.emplace_back(node.makeMap());
    for (const char* key : {"name", "id", "rig", "on", "upright", "motion"})
        handle.set(key, node[key]);
}

// Empties the list into the result, so it is to be called once, at the end.
std::vector<Placement> PlacementReader::finish() {
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        if (handles_[i]["on"]) placements_[i].carrier = readCarrier(i);
    }
    // Follows each chain of carriers to its end. Without a loop, a chain among three placements
    // has at most two steps, so counting more steps than there are placements proves a loop and
    // stops the walk.
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        std::size_t steps = 0;
        for (auto carrier = placements_[i].carrier; carrier; carrier = placements_[carrier->placement].carrier) {
            if (++steps > placements_.size()) handles_[i]["on"].fail("this rides on itself");
        }
    }
    return std::move(placements_);
}

Placement::Carrier PlacementReader::readCarrier(std::size_t rider) const {
    const Node& on = handles_[rider]["on"];
    // "hero.hand" means the bone "hand" of the placement "hero"; without a dot, the whole text is
    // the handle.
    const auto dot = on.text().find('.');
    const std::string handle = on.text().substr(0, dot);

    // Of several that answer, the nearest one behind the rider is meant, else the nearest in front.
    std::optional<std::size_t> found;
    // Matches behind the rider replace one another, while in front of it the first one ends the
    // search if none was found before. For a rider at 4, matches at 1, 3 and 6 give 3, and matches
    // at 6 and 8 give 6.
    for (std::size_t i = 0; i < handles_.size() && !(found && i > rider); ++i) {
        if (i != rider && answersTo(handles_[i], handle)) found = i;
    }
    if (!found) on.fail(fmt::format("no placement in the same list has the name or id \"{}\"", handle));

    Placement::Carrier carrier{.placement = *found, .upright = handles_[rider]["upright"].booleanOr(false)};
    const bool drives = std::holds_alternative<Placement::MotionDriver>(placements_[rider].content);
    // Riding on a whole placement works with any kind; a bone or a motion needs a rig.
    if (dot == std::string::npos && !drives) return carrier;

    const auto* actor = std::get_if<Placement::Actor>(&placements_[*found].content);
    if (!actor) on.fail(fmt::format("\"{}\" is not a rig", handle));
    const Rig& rig = actor->performance->rig();
    if (drives) {
        // Called to hold the names against the rig's motions; the result is not used. A bone after
        // the dot is ignored for a motion.
        readNames(handles_[rider]["motion"], rig.motions, "motion");
        return carrier;
    }
    carrier.bone = rig.skeleton.findBone(on.text().substr(dot + 1));
    if (!carrier.bone) on.fail(fmt::format("{} has no bone \"{}\"", rig.name, on.text().substr(dot + 1)));
    return carrier;
}

}  // namespace engine
