/*
 * Turns definitions into symbols and rigs, and decides how long the results live. Both caches hold
 * weak pointers; what should outlast its users is held besides, in `kept_` for shared folders and
 * in `recentRigs_` for private ones. Reading from a private folder moves it to the front of a
 * short list, and the folder that drops off the end loses its parsed nodes, templates and rigs.
 */
#include "engine/art/Loader.h"

#include <algorithm>

#include "engine/art/RigReader.h"
#include "engine/art/SymbolReader.h"

namespace engine {

namespace {

constexpr int MAX_NESTING = 24;
/// A stage reads from its own folder and a few others, such as that of the sheets.
constexpr std::size_t RECENT_FOLDERS = 3;

// Counts a read for as long as it lasts, and takes it off again when an error is thrown through
// it.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

}  // namespace

Loader::Loader(const std::filesystem::path& root) : catalog_(std::make_shared<Catalog>(root)), templates_(*catalog_) {}

std::shared_ptr<const Symbol> Loader::symbol(const Definition& definition) {
    // A symbol still in use is returned before `enter`, so it does not move its folder up the
    // list.
    if (auto known = symbols_[&definition].lock()) return known;
    enter(*definition.origin().folder);
    auto symbol = read(templates_.expandSymbol(definition.read()), definition);
    symbols_[&definition] = symbol;
    if (definition.origin().folder->isShared()) kept_.push_back(symbol);
    return symbol;
}

std::shared_ptr<const Symbol> Loader::usedBy(const Node& placement) {
    const Definition& definition = catalog_->definition(placement["use"]);
    const bool isVariant = placement["with"] || placement["change"] || placement["drop"];
    // Variants are read anew at each placement: the cache is keyed by definition alone and could
    // not tell them apart.
    return isVariant ? read(templates_.expandUse(placement), definition) : symbol(definition);
}

std::shared_ptr<const Symbol> Loader::read(const Node& expanded, const Definition& definition) {
    const Nesting nesting(nesting_);
    // Up to 24 reads may be under way inside one another; the 25th fails instead of exhausting the
    // stack.
    if (nesting_ > MAX_NESTING) expanded.fail("this contains itself");
    if (isRig(expanded)) expanded.fail("this is a rig; place it with \"rig:\"");
    return readSymbol(*this, expanded, definition.origin().definition);
}

std::shared_ptr<const Rig> Loader::rig(const Definition& definition) {
    if (auto known = rigs_[&definition].lock()) return known;
    enter(*definition.origin().folder);
    const Node node = definition.read();
    if (!isRig(node)) node.fail("this is a symbol; place it with \"use:\"");
    auto rig = std::make_shared<const Rig>(readRig(templates_.expandRig(node), definition.origin().definition));
    rigs_[&definition] = rig;
    if (definition.origin().folder->isShared()) {
        kept_.push_back(rig);
    } else {
        recentRigs_.emplace_back(definition.origin().folder, rig);
    }
    return rig;
}

void Loader::enter(Folder& folder) {
    if (folder.isShared()) return;
    const auto known = std::ranges::find(recentFolders_, &folder);
    if (known != recentFolders_.end()) {
        // Brings the folder to the front and keeps the order of the rest: reading C from A, B, C
        // gives C, A, B.
        std::rotate(recentFolders_.begin(), known, std::next(known));
        return;
    }
    recentFolders_.insert(recentFolders_.begin(), &folder);
    // A fourth folder D makes the list D, A, B, C, and C is forgotten.
    if (recentFolders_.size() <= RECENT_FOLDERS) return;
    // Not the other private folders, one of which may be being parsed ahead.
    Folder* forgotten = recentFolders_.back();
    recentFolders_.pop_back();
    forgotten->forgetParsed();
    templates_.forget(*forgotten);
    std::erase_if(recentRigs_, [&](const auto& rig) { return rig.first == forgotten; });
}

}  // namespace engine
