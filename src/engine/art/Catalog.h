#pragma once

#include "engine/art/Folder.h"
#include "engine/art/Palette.h"
#include "engine/render/Visual.h"

namespace engine {

/// All the folders of the art, and the rules by which a name finds what it stands for.
class Catalog {
public:
    /// Throws `ArtError` when `root` is not a folder.
    explicit Catalog(const std::filesystem::path& root);

    const std::vector<std::unique_ptr<Folder>>& folders() const { return folders_; }

    /// A name that code asks for, in whichever folder has it; null when none has, `ArtError` when several have.
    const Definition* findAnywhere(std::string_view name) const;
    /// The definition that `name` means where it is written. Throws `ArtError` when there is none.
    const Definition& definition(const Node& name) const;

    /// The drawing that `name` means in the folder `from`, or null. It is shared for as long as anyone holds it.
    VisualPtr findDrawing(Folder& from, std::string_view name, const Palette& palette);
    /// The drawing that `name` means where it is written; null for "none". Throws `ArtError` when there is none.
    VisualPtr drawing(const Node& name, const Palette& palette);

private:
    /// The folders in which to look for `name`, in order. Takes the qualifier off `name`.
    std::vector<Folder*> scope(Folder& from, std::string_view& name) const;

    std::vector<std::unique_ptr<Folder>> folders_;
    std::vector<Folder*> shared_;
    std::map<std::pair<const Artwork*, std::string>, std::weak_ptr<const Visual>> drawings_;
};

}  // namespace engine
