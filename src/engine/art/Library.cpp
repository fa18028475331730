/*
 * Serves art by name: the catalog finds the definition, the loader reads it, and the binding table
 * picks the class of a new clip. Parsing can be started early on a second thread.
 */
#include "engine/art/Library.h"

#include <fmt/core.h>

#include "engine/art/ArtError.h"
#include "engine/art/Binding.h"
#include "engine/art/Loader.h"
#include "engine/art/Symbol.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Puppet.h"

namespace engine {

Library::Library(const std::filesystem::path& root) : loader_(std::make_unique<Loader>(root)) {}

// Defined here, where `Loader` is a complete type that its owning pointer can delete.
Library::~Library() = default;

bool Library::contains(std::string_view name) {
    return loader_->catalog()->findAnywhere(name) != nullptr;
}

std::shared_ptr<const Symbol> Library::symbol(std::string_view name) {
    const Definition* definition = loader_->catalog()->findAnywhere(name);
    if (!definition) throw ArtError(fmt::format("the art has no symbol \"{}\"", name));
    return loader_->symbol(*definition);
}

std::shared_ptr<Clip> Library::create(std::string_view name) {
    return instantiate(symbol(name));
}

void Library::readAhead(std::string_view name) {
    const Definition* definition = nullptr;
    try {
        definition = loader_->catalog()->findAnywhere(name);
    } catch (const ArtError&) {
        // Reported when the symbol is asked for.
    }
    if (!definition) return;
    // One folder is read ahead at a time; a call made while another is still parsing waits for it
    // to finish.
    if (readingAhead_.joinable()) readingAhead_.join();
    readingAhead_ = std::jthread([folder = definition->origin().folder] { folder->parseAll(); });
}

std::shared_ptr<const BitmapData> Library::picture(std::string_view name) {
    if (!contains(name)) return nullptr;
    // A plain clip, whatever class is bound to the symbol, since `instantiate` is not asked.
    Clip clip(symbol(name));
    const auto size = clip.symbol().pictureSize;
    if (!size) throw ArtError(fmt::format("the symbol \"{}\" has no picture size", name));
    Puppet::stillAll(clip);
    // Fractions of the size are cut off: 120.5 becomes 120 pixels.
    auto picture = std::make_shared<BitmapData>(static_cast<int>(size->x), static_cast<int>(size->y));
    picture->draw(clip);
    return picture;
}

}  // namespace engine
