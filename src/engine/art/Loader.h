#pragma once

#include "engine/art/Catalog.h"
#include "engine/art/Templates.h"

namespace engine {

struct Rig;
struct Symbol;

/// Reads symbols and rigs, once each. Symbols of private folders are let go with the last clip that uses them, and with
/// them their drawings and rasters. What was parsed and worked out on the way, and their rigs, which hold no drawings,
/// stay while the folder is among the last few read from, so that a stage played again, or the stickers of one stage,
/// read them once.
class Loader {
public:
    explicit Loader(const std::filesystem::path& root);

    const std::shared_ptr<Catalog>& catalog() const { return catalog_; }

    std::shared_ptr<const Symbol> symbol(const Definition& definition);
    /// The symbol that a placement's `use` names, with its `with`, `change` and `drop`.
    std::shared_ptr<const Symbol> usedBy(const Node& placement);
    std::shared_ptr<const Rig> rig(const Definition& definition);

private:
    std::shared_ptr<const Symbol> read(const Node& expanded, const Definition& definition);
    /// Notes a read from `folder`, and forgets what was kept of the private folder read from longest ago.
    void enter(Folder& folder);

    std::shared_ptr<Catalog> catalog_;
    Templates templates_;
    std::map<const Definition*, std::weak_ptr<const Symbol>> symbols_;
    std::map<const Definition*, std::weak_ptr<const Rig>> rigs_;
    std::vector<std::shared_ptr<const void>> kept_;
    /// The private folders last read from, latest first.
    std::vector<Folder*> recentFolders_;
    std::vector<std::pair<const Folder*, std::shared_ptr<const Rig>>> recentRigs_;
    int nesting_ = 0;
};

}  // namespace engine
