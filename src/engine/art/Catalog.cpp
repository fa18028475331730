/*
 * Sorts the files below the root into folders and turns a name into a definition or a drawing. A
 * lookup first splits the qualifier off the name, then asks the folders that the qualifier or the
 * place of writing allows. Drawings are cached weakly by artwork and style rules, so equal
 * requests share one while somebody holds it.
 */
#include "engine/art/Catalog.h"

#include <fmt/core.h>

#include "engine/art/ArtError.h"
#include "engine/art/Drawing.h"

namespace engine {

namespace {

/// Splits "RAIN/locker": answers "RAIN" and leaves "locker".
std::string_view takeQualifier(std::string_view& name) {
    // The last slash counts, so "stage/RAIN/locker" gives "stage/RAIN" and leaves "locker".
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return "";
    const std::string_view qualifier = name.substr(0, slash);
    name.remove_prefix(slash + 1);
    return qualifier;
}

}  // namespace

Catalog::Catalog(const std::filesystem::path& root) {
    std::error_code error;
    std::map<std::string, std::vector<std::string>> filesByFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        const auto file = entry.path().lexically_relative(root);
        if (entry.is_regular_file())
            filesByFolder[file.parent_path().generic_string()].push_back(file.generic_string());
    }
    if (error) throw ArtError(fmt::format("{}: cannot read the art: {}", root.string(), error.message()));
    for (auto& [path, files] : filesByFolder) {
        // Held by pointer so that a folder keeps its address while the list grows; `shared_` and
        // the origins of definitions point at it.
        const auto& folder = folders_.emplace_back(std::make_unique<Folder>(root, path, std::move(files)));
        if (folder->isShared()) shared_.push_back(folder.get());
    }
}

const Definition* Catalog::findAnywhere(std::string_view name) const {
    const std::string_view qualifier = takeQualifier(name);
    const Definition* found = nullptr;
    for (const auto& folder : folders_) {
        if (!qualifier.empty() && !folder->answersTo(qualifier)) continue;
        const Definition* candidate = folder->definition(name);
        if (!candidate) continue;
        // The search goes on after a hit, because a second folder with the same name makes the
        // request ambiguous.
        if (found) {
            throw ArtError(fmt::format("\"{}\" is defined in both {} and {}; put its folder before it", name,
                                       found->origin().file, candidate->origin().file));
        }
        found = candidate;
    }
    return found;
}

std::vector<Folder*> Catalog::scope(Folder& from, std::string_view& name) const {
    std::vector<Folder*> folders;
    const std::string_view qualifier = takeQualifier(name);
    if (qualifier.empty()) {
        folders.push_back(&from);
        // The writer's own folder comes first, so a name defined there hides the same name in a
        // shared folder. With a qualifier, the writer's folder gets no such preference.
        folders.insert(folders.end(), shared_.begin(), shared_.end());
        return folders;
    }
    for (const auto& folder : folders_) {
        if (folder->answersTo(qualifier)) folders.push_back(folder.get());
    }
    return folders;
}

const Definition& Catalog::definition(const Node& name) const {
    std::string_view bare = name.text();
    for (const Folder* folder : scope(name.folder(), bare)) {
        if (const Definition* found = folder->definition(bare)) return *found;
    }
    name.fail(fmt::format("nothing is defined as \"{}\"", name.text()));
}

VisualPtr Catalog::findDrawing(Folder& from, std::string_view name, const Palette& palette) {
    for (Folder* folder : scope(from, name)) {
        const auto artwork = folder->artwork(std::string(name));
        if (!artwork) continue;
        const std::string rules = styleSheet(palette, artwork->source().classes);
        // The key holds a bare address, but a live drawing owns its artwork, so that address
        // cannot pass to another artwork while the entry can still be locked. An expired entry is
        // filled again in place.
        auto& cached = drawings_[{artwork.get(), rules}];
        VisualPtr drawing = cached.lock();
        if (!drawing) cached = drawing = VisualPtr(std::make_unique<Drawing>(artwork, rules));
        return drawing;
    }
    return nullptr;
}

VisualPtr Catalog::drawing(const Node& name, const Palette& palette) {
    if (name.text() == "none") return nullptr;
    VisualPtr found = findDrawing(name.folder(), name.text(), palette);
    if (!found) name.fail(fmt::format("there is no drawing \"{}\"", name.text()));
    return found;
}

}  // namespace engine
