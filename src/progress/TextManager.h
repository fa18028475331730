#pragma once

#include <map>
#include <string>

#include "progress/TextLoader.h"

namespace progress {

/// Holds the installed text files by name.
class TextManager {
public:
    explicit TextManager(const platform::Files& files) : files_(files) {}

    /// Reads the file now. Throws `TableError` when it cannot.
    void addFile(const std::string& fileName);
    /// "" for a file that was not added.
    std::string getLoadText(const std::string& fileName) const;
    void clearAllText();

private:
    const platform::Files& files_;
    std::map<std::string, TextLoader> loaders_;
};

}  // namespace progress
