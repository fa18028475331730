/*
 * Turns the YAML of a symbol into a `Symbol` with its placements, labels and actions.
 * `readTimeline` does the work that named and inline symbols share, while a group takes its
 * parent's length and reads placements alone. The order in `readTimeline` matters: the length
 * comes first because frames are checked against it, and placements and labels are filled in
 * before the actions, which are checked against both. Input that breaks a rule ends in `fail` on
 * the node concerned.
 */
#include "engine/art/SymbolReader.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/art/PlacementReader.h"
#include "engine/art/Templates.h"

namespace engine {

namespace {

using Verb = FrameAction::Verb;

constexpr std::array<std::pair<std::string_view, Verb>, 7> VERBS{{
    {"stop", Verb::STOP},
    {"play", Verb::PLAY},
    {"hide", Verb::HIDE},
    {"show", Verb::SHOW},
    {"remove", Verb::REMOVE},
    {"gotoAndStop", Verb::GOTO_AND_STOP},
    {"gotoAndPlay", Verb::GOTO_AND_PLAY},
}};

constexpr double MAX_PICTURE_SIZE = 4096;

/// Whether `Container::find` would find `path` in a clip of the symbol.
bool places(const Symbol& symbol, std::string_view path) {
    // For "arm.hand" this is "arm"; a path without a dot is its own first name.
    const std::string_view name = path.substr(0, path.find('.'));
    return std::ranges::any_of(symbol.placements, [&](const Placement& placement) {
        if (placement.name == path) return true;
        const auto* nested = std::get_if<Placement::Nested>(&placement.content);
        if (!nested) return false;
        // An unnamed clip takes up no step of the path, so the whole path is looked for inside it.
        if (placement.name.empty()) return places(*nested->symbol, path);
        // The whole path did not match above, so a match on the first name means that a dot
        // follows it and `substr` stays in range.
        return placement.name == name && places(*nested->symbol, path.substr(name.size() + 1));
    });
}

FrameAction readAction(const Symbol& symbol, const Node& node) {
    const std::string& text = node.text();
    const auto blank = text.find(' ');
    const std::string object = blank == std::string::npos ? "" : text.substr(blank + 1);
    const auto verb = std::ranges::find(VERBS, std::string_view(text).substr(0, blank),
                                        [](const auto& entry) { return entry.first; });
    if (verb == VERBS.end()) node.fail(fmt::format("unknown action \"{}\"", text));

    if (verb->second == Verb::GOTO_AND_STOP || verb->second == Verb::GOTO_AND_PLAY) {
        // Digits alone are read as a frame number, so a label such as "12" cannot be a target.
        const bool isFrame = object == "end" || object.find_first_not_of("0123456789") == std::string::npos;
        const auto target = isFrame ? readFrame(node.makeScalar(object), symbol.frames) : symbol.frameOf(object);
        if (!target) node.fail(fmt::format("there is no label \"{}\"", object));
        return {.verb = verb->second, .targetFrame = *target};
    }
    if (!object.empty() && !places(symbol, object)) node.fail(fmt::format("no child is named \"{}\"", object));
    return {.verb = verb->second, .child = object};
}

// Gives each state one frame, counted from 1, and puts a STOP there so that the clip does not run
// on into the next state.
void readStates(Symbol& symbol, const Node& states, PlacementReader& reader) {
    int frame = 0;
    for (const Node& state : states.items()) {
        ++frame;
        symbol.actions[frame].push_back({.verb = Verb::STOP});
        for (const Node* entry : flatten(state)) {
            // A bare scalar is short for a placement with nothing but `draw`. Either way `during`
            // is set to the state's own frame, so the third state's placements get "3".
            Node placement = entry->isScalar() ? entry->makeMap() : *entry;
            if (entry->isScalar()) placement.set("draw", *entry);
            placement.set("during", entry->makeScalar(std::to_string(frame)));
            reader.read(placement);
        }
    }
}

std::shared_ptr<Symbol> readTimeline(Loader& loader, const Node& node) {
    auto symbol = std::make_shared<Symbol>();
    const Node& states = node["states"];
    if (states && node["frames"]) node["frames"].fail("a symbol with states has as many frames as states");
    // The number of states passes through the same limits as a written length.
    symbol->frames = readLength(states ? states.makeScalar(std::to_string(states.items().size())) : node["frames"]);

    PlacementReader reader(loader, symbol->frames);
    for (const Node* placement : flatten(node["place"]))
        reader.read(*placement);
    readStates(*symbol, states, reader);
    symbol->placements = reader.finish();

    for (const auto& [frame, label] : node["labels"].entries()) {
        // Two spellings can mean one frame: in a timeline of 12 frames, "end" clashes with "12".
        if (!symbol->labels.emplace(readFrame(frame, symbol->frames), label.text()).second) {
            frame.fail(fmt::format("frame {} has a label already", frame.text()));
        }
    }
    for (const auto& [frame, actions] : node["actions"].entries()) {
        // In a symbol with states this list already holds the state's STOP, so the written actions
        // come after it.
        auto& list = symbol->actions[readFrame(frame, symbol->frames)];
        for (const Node& action : actions.items())
            list.push_back(readAction(*symbol, action));
    }
    return symbol;
}

}  // namespace

std::shared_ptr<const Symbol> readSymbol(Loader& loader, const Node& definition, std::string name) {
    definition.allowOnly({"frames", "labels", "actions", "place", "states", "picture", "params"});
    const auto symbol = readTimeline(loader, definition);
    symbol->name = std::move(name);
    if (const Node& picture = definition["picture"]) {
        const Point size = picture.point();
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MAX_PICTURE_SIZE) {
            picture.fail(fmt::format("a picture measures 1 to {} units each way", MAX_PICTURE_SIZE));
        }
        symbol->pictureSize = size;
    }
    return symbol;
}

std::shared_ptr<const Symbol> readInlineSymbol(Loader& loader, const Node& placement) {
    return readTimeline(loader, placement);
}

std::shared_ptr<const Symbol> readGroup(Loader& loader, const Node& placements, int length) {
    PlacementReader reader(loader, length);
    for (const Node* placement : flatten(placements))
        reader.read(*placement);
    // `length` is taken as given, and the group gets no name, labels or actions.
    return std::make_shared<Symbol>(Symbol{.frames = length, .placements = reader.finish()});
}

}  // namespace engine
