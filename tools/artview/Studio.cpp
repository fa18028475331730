/*
 * Turns symbols, rigs and drawings of the art library into captioned shots for a sheet.
 * `shootSymbols` expands name patterns and picks frames, `shootRig` writes a small symbol for each
 * entry of a rig, and both hand the playing and drawing to `shoot`. That method plays one clip
 * forward, takes a picture at each wanted frame and gives the pictures a common view.
 * `shootDrawings` needs no clip and draws the graphics of a sheet directly. Requests that match
 * nothing end in an `ArtError`.
 */
#include "Studio.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "Guides.h"
#include "engine/art/ArtError.h"
#include "engine/art/Loader.h"
#include "engine/art/RigReader.h"
#include "engine/art/SymbolReader.h"
#include "engine/display/Graphic.h"
#include "engine/display/Puppet.h"

namespace artview {

namespace {

using namespace engine;

constexpr Rect STAGE{0, 0, 640, 1120};
constexpr double MARGIN = 12;
constexpr int FRAMES_OF_ONE_SYMBOL = 12;
constexpr int FRAMES_OF_A_MOTION = 4;

// A star counts at the end of the pattern, as in "eye_*" for "eye_open"; without it the names must
// be equal. Nameless children do not match even a bare "*".
bool matches(std::string_view name, std::string_view pattern) {
    if (!pattern.ends_with('*')) return name == pattern;
    pattern.remove_suffix(1);
    return !name.empty() && name.starts_with(pattern);
}

// Goes on into containers that matched as well, so a pattern can reach any depth. `shoot` applies
// the hidden names before the shown ones, which lets `show` win where both match.
void setVisible(Container& root, const std::vector<std::string>& patterns, bool visible) {
    for (const auto& child : root.children()) {
        const auto names = [&](const std::string& pattern) { return matches(child->name(), pattern); };
        if (std::ranges::any_of(patterns, names)) child->setVisible(visible);
        if (auto* container = dynamic_cast<Container*>(child.get())) setVisible(*container, patterns, visible);
    }
}

// Returns frames in ascending order without duplicates, thanks to the set; `shoot` relies on the
// order because it plays forward. Explicit ranges come first, then `every` over the whole length,
// then an even spread of `count` frames. Every 5th of 12 frames gives 1, 6 and 11.
std::vector<int> chooseFrames(const Direction& direction, int length, int defaultCount) {
    std::set<int> frames;
    std::vector<std::string> ranges = direction.frames;
    if (ranges.empty() && direction.every > 0) ranges.emplace_back("1-end");
    const Node place = Node::parse("", std::make_shared<Origin>(Origin{"the command line", "--frames"}));
    for (const std::string& text : ranges) {
        const FrameRange range = readFrameRange(place.makeScalar(text), length);
        // A step of at least 1 keeps the loop moving when `every` is not set.
        for (int frame = range.first; frame <= range.last; frame += std::max(direction.every, 1))
            frames.insert(frame);
    }
    const int count = ranges.empty() ? (direction.count > 0 ? direction.count : defaultCount) : 0;
    // Spreads the frames from the first to the last: 4 out of 10 gives 1, 4, 7 and 10. The divisor
    // is at least 1, so a count of 1 yields frame 1 instead of a division by zero. More shots than
    // frames collapse in the set.
    for (int i = 0; i < count; ++i)
        frames.insert(1 + (length - 1) * i / std::max(count - 1, 1));
    return {frames.begin(), frames.end()};
}

/// Gives the shots one view that holds them all, so that what moves is seen to move.
void shareView(Shots& shots, const std::optional<Rect>& chosen) {
    Rect view;
    for (const Shot& shot : shots)
        view = view.united(shot.view);
    // Guesses from the united bounds whether the content is laid out in stage coordinates. Bounds
    // 400 wide around (320, 700) get the full stage, while something drawn around its own origin
    // gets its bounds plus the margin. A view chosen by the caller overrides both.
    const bool standsOnTheStage = view.centre().x > 150 && view.centre().y > 300 && view.width > 300;
    view = chosen.value_or(standsOnTheStage ? STAGE : view.inflated(MARGIN));
    for (Shot& shot : shots)
        shot.view = view;
}

// Leaves out the entries with an "@" in their name.
template <class T>
std::vector<std::string> namesOf(const Rig::Named<T>& table) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : table) {
        if (name.find('@') == std::string::npos) names.push_back(name);
    }
    return names;
}

}  // namespace

// A pattern without a star is returned as it stands, and it is left to the later lookup to find
// it. With a star, the part before the last slash selects folders and the rest is matched against
// the names in them.
std::vector<std::string> Studio::expand(const std::string& pattern) const {
    if (!pattern.ends_with('*')) return {pattern};
    const auto slash = pattern.rfind('/');
    const bool isQualified = slash != std::string::npos;
    std::vector<std::string> names;
    for (const auto& folder : library_.loader().catalog()->folders()) {
        if (isQualified && !folder->answersTo(pattern.substr(0, slash))) continue;
        for (const Definition& definition : folder->definitions()) {
            const std::string& name = definition.origin().definition;
            // Without a slash, `slash` is `npos` and adding 1 wraps round to 0, so the whole
            // pattern is used. Constants and rigs are passed over, since they cannot be shot as
            // symbols.
            if (!matches(name, pattern.substr(slash + 1)) || definition.isConstant() || isRig(definition.read()))
                continue;
            // The folder's path keeps equal names from different folders apart when they are
            // looked up again.
            names.push_back(folder->path() + "/" + name);
        }
    }
    if (names.empty()) throw ArtError(fmt::format("no symbol matches \"{}\"", pattern));
    return names;
}

// Expects `frames` in ascending order. One clip serves all the shots, so each picture shows the
// state that playing from frame 1 has led to, not a jump to that frame.
Shots Studio::shoot(std::shared_ptr<const Symbol> symbol, const std::vector<int>& frames, const Direction& direction) {
    Container scene;
    if (!direction.over.empty()) scene.addChild(library_.create(direction.over));
    const auto clip = scene.emplaceChild<Clip>(std::move(symbol));
    if (clip->symbol().pictureSize) Puppet::stillAll(*clip);
    setVisible(scene, direction.hide, false);
    setVisible(scene, direction.show, true);

    Shots shots;
    // The new clip already stands at frame 1, so frame n needs n - 1 steps: for frames 1 and 4 the
    // loop runs 0 and then 3 times. A repeated frame is shot again without moving on.
    int played = 1;
    for (const int frame : frames) {
        for (; played < frame; ++played) {
            clip->play();
            runtime_.tick();
        }
        const auto size = clip->symbol().pictureSize;
        Shot& shot = shots.emplace_back(Shot{.view = size ? Rect{0, 0, size->x, size->y} : scene.localBounds(),
                                             .caption = fmt::format("{} {}", frame, clip->currentLabel())});
        clip->show();
        scene.draw(shot.picture, {});
        if (direction.areas) drawAreas(shot.picture, scene);
    }
    shareView(shots, direction.view);
    // The grid has to wait for the shared view, because it fills that view to its edges. The areas
    // are drawn above, while the scene still stands at the frame in question.
    for (Shot& shot : shots) {
        if (direction.grid) drawGrid(shot.picture, shot.view);
    }
    return shots;
}

// A single symbol gets up to 12 frames by default, several get one each. The view is shared among
// the shots of one symbol but not across symbols, so each is framed by its own size. A name that
// two patterns match is shot twice.
Shots Studio::shootSymbols(const std::vector<std::string>& patterns, const Direction& direction) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns)
        std::ranges::move(expand(pattern), std::back_inserter(names));
    const bool isAlone = names.size() == 1;
    Shots shots;
    for (const std::string& name : names) {
        const auto symbol = library_.symbol(name);
        for (Shot& shot :
             shoot(symbol, chooseFrames(direction, symbol->frames, isAlone ? FRAMES_OF_ONE_SYMBOL : 1), direction)) {
            if (!isAlone) shot.caption = fmt::format("{} {}", symbol->name, symbol->frames > 1 ? shot.caption : "");
            shots.push_back(std::move(shot));
        }
    }
    return shots;
}

// Each entry is shown through a symbol written on the spot, which places the rig with that entry
// and without idling. A `kind` other than "motions", "faces" or "poses" means the costumes.
Shots Studio::shootRig(const std::string& name, const std::string& kind, const std::string& facing,
                       const Direction& direction) {
    Loader& loader = library_.loader();
    const Definition* definition = loader.catalog()->findAnywhere(name);
    if (!definition) throw ArtError(fmt::format("the art has no rig \"{}\"", name));
    const auto rig = loader.rig(*definition);
    const bool moves = kind == "motions";
    // For motions this refers to the costumes, but it is not read then.
    const auto& presets = kind == "faces" ? rig->faces : kind == "poses" ? rig->poses : rig->costumes;

    Shots shots;
    for (const std::string& entry : moves ? namesOf(rig->motions) : namesOf(presets)) {
        const int length = moves ? rig->motions.at(entry).frames : 1;
        // Dropping the last letter of `kind` gives the key: "poses" becomes "pose". An empty
        // `facing` is written as "~", which is null in YAML. The symbol lasts one frame longer
        // than the entry, so an entry of 8 frames makes a symbol of 9.
        const std::string yaml =
            fmt::format("{{frames: {}, place: {{rig: {}, idle: false, {}: {}, facing: {}}}}}", length + 1, rig->name,
                        kind.substr(0, kind.size() - 1), entry, facing.empty() ? "~" : facing);
        const auto symbol =
            readSymbol(loader, Node::parse(yaml, std::make_shared<Origin>(definition->origin())), entry);
        std::vector<int> frames;
        const int count = !moves ? 1 : direction.count > 0 ? direction.count : FRAMES_OF_A_MOTION;
        // Divides by `count`, unlike `chooseFrames`, so the end is left out: 4 shots of 8 frames
        // fall on 1, 3, 5 and 7. With more shots than frames some repeat.
        for (int i = 0; i < count; ++i)
            frames.push_back(1 + length * i / count);
        for (Shot& shot : shoot(symbol, frames, direction)) {
            shot.caption = moves ? fmt::format("{} {}", entry, shot.caption) : entry;
            shots.push_back(std::move(shot));
        }
    }
    // `shoot` has given each entry a view of its own; uniting them again shows all entries at the
    // same scale and place.
    shareView(shots, direction.view);
    return shots;
}

// `path` names either a folder, whose sheets are all shown, or an SVG file, which is looked for in
// each folder.
Shots Studio::shootDrawings(const std::string& path) {
    Catalog& catalog = *library_.loader().catalog();
    Shots shots;
    for (const auto& folder : catalog.folders()) {
        const bool whole = folder->answersTo(path);
        if (!whole && !path.ends_with(".svg")) continue;
        for (const auto& sheet : folder->sheets()) {
            // The slash put before both sides makes the match end at a whole path part:
            // "shapes.svg" finds "art/shapes.svg" but not "myshapes.svg".
            if (!whole && !("/" + sheet->file()).ends_with("/" + path)) continue;
            for (const std::string& name : sheet->drawingNames()) {
                const Graphic graphic(catalog.findDrawing(*folder, name, {}));
                const Rect box = graphic.localBounds();
                // The view gets the margin, while the caption gives the bare size of the drawing.
                Shot& shot = shots.emplace_back(Shot{.view = box.inflated(MARGIN),
                                                     .caption = fmt::format("{} {}×{}", name, box.width, box.height)});
                graphic.draw(shot.picture, {});
                drawOrigin(shot.picture);
            }
        }
    }
    if (shots.empty()) throw ArtError(fmt::format("there are no drawings in \"{}\"", path));
    return shots;
}

}  // namespace artview
