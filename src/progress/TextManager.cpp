/*
 * Keeps each file's text under its name and hands out copies.
 */
#include "progress/TextManager.h"

namespace progress {

// The loader is built first, so a failed reread throws and leaves the earlier text in place.
void TextManager::addFile(const std::string& fileName) {
    loaders_.insert_or_assign(fileName, TextLoader(files_, fileName));
}

std::string TextManager::getLoadText(const std::string& fileName) const {
    const auto loader = loaders_.find(fileName);
    return loader == loaders_.end() ? "" : loader->second.getText();
}

void TextManager::clearAllText() {
    for (auto& [fileName, loader] : loaders_) {
        loader.clearText();
    }
}

}  // namespace progress
