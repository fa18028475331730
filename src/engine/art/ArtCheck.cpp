/*
 * Walks the chosen folders through their definitions and drawings, and collects faults as text
 * instead of stopping at the first. A check signals a fault by throwing ArtError; attempt catches
 * it around a single item and adds it to the report, so an item shows only its first fault while
 * the next ones are still checked. The maps of shared names last for the whole run, so clashes
 * between folders are found too.
 */
#include "engine/art/ArtCheck.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "engine/art/ArtError.h"
#include "engine/art/Artwork.h"
#include "engine/art/Library.h"
#include "engine/art/Loader.h"
#include "engine/art/RigReader.h"
#include "engine/art/Symbol.h"
#include "engine/display/TextField.h"

namespace engine {

namespace {

void checkFont(const std::string& location, std::string_view text) {
    const std::string missing = charactersMissingFromFont(text);
    if (!missing.empty()) throw ArtError(fmt::format("{}: the font lacks \"{}\"", location, missing));
}

// Follows nested symbols to any depth but keeps the outer definition's location, so one faulty
// text can be reported by several definitions that contain it.
void checkTexts(const std::string& location, const Symbol& symbol) {
    for (const Placement& placement : symbol.placements) {
        if (const auto* text = std::get_if<Placement::Text>(&placement.content)) checkFont(location, text->text);
        if (const auto* nested = std::get_if<Placement::Nested>(&placement.content))
            checkTexts(location, *nested->symbol);
    }
}

class Checker {
public:
    explicit Checker(Loader& loader) : loader_(loader) {}

    void check(Folder& folder) {
        // Holding a folder's symbols until it is done lets each be read once, however many others use it.
        std::vector<std::shared_ptr<const void>> loaded;
        for (const Definition& definition : folder.definitions()) {
            // Counted before the attempt, so the total includes definitions that fail.
            ++report.definitions;
            attempt([&] { loaded.push_back(checkDefinition(folder, definition)); });
        }
        // The outer attempt covers listing the sheets and names; a fault there ends this folder's
        // drawings but not the run.
        attempt([&] {
            for (const auto& sheet : folder.sheets()) {
                for (const std::string& name : sheet->drawingNames()) {
                    ++report.drawings;
                    attempt([&] { checkDrawing(folder, name); });
                }
            }
        });
    }

    ArtReport report;

private:
    // Only ArtError counts as a finding; any other exception leaves the check altogether.
    void attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const ArtError& error) {
            // Several items can run into the same fault, so an identical message is kept once.
            if (std::ranges::count(report.problems, error.what()) == 0) report.problems.emplace_back(error.what());
        }
    }

    std::shared_ptr<const void> checkDefinition(Folder& folder, const Definition& definition) {
        const Origin& origin = definition.origin();
        const std::string location = fmt::format("{}:{}: in {}", origin.file, origin.firstLine, origin.definition);
        folder.definition(origin.definition);
        // Claimed before the definition is read, so the name is taken even when the body proves
        // faulty.
        if (folder.isShared()) claim(sharedDefinitions_, origin.definition, location);

        const Node node = definition.read();
        if (definition.isConstant()) return nullptr;
        if (isRig(node)) return loader_.rig(definition);
        auto symbol = loader_.symbol(definition);
        checkTexts(location, *symbol);
        return symbol;
    }

    void checkDrawing(Folder& folder, const std::string& name) {
        const auto artwork = folder.artwork(name);
        if (folder.isShared()) claim(sharedDrawings_, name, artwork->source().location);
        // The box itself is not used: measuring is what makes an unrenderable or oversized drawing
        // throw.
        artwork->bounds();
        checkFont(artwork->source().location, artwork->source().lettering);
    }

    /// The shared folders are one scope, in which a second use of a name could never be reached.
    static void claim(std::map<std::string, std::string>& taken, const std::string& name, const std::string& location) {
        // An existing entry is left as it is, so each later clash names the first holder.
        const auto [first, isNew] = taken.emplace(name, location);
        if (!isNew) throw ArtError(fmt::format("{}: the name is taken by {}", location, first->second));
    }

    Loader& loader_;
    std::map<std::string, std::string> sharedDefinitions_;
    std::map<std::string, std::string> sharedDrawings_;
};

}  // namespace

ArtReport checkArt(Library& library, const std::vector<std::string>& folders) {
    Checker checker(library.loader());
    const auto& all = library.loader().catalog()->folders();
    for (const std::string& name : folders) {
        if (std::ranges::none_of(all, [&](const auto& folder) { return folder->answersTo(name); })) {
            checker.report.problems.push_back(fmt::format("the art has no folder \"{}\"", name));
        }
    }
    for (const auto& folder : all) {
        const auto names = [&](const std::string& name) { return folder->answersTo(name); };
        if (folders.empty() || std::ranges::any_of(folders, names)) checker.check(*folder);
    }
    // A member of a local object is not moved implicitly on return; without the move the problems
    // would be copied.
    return std::move(checker.report);
}

}  // namespace engine
