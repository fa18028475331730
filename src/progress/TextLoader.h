#pragma once

#include <string>

namespace platform {
class Files;
}

namespace progress {

/// One of the installed text files, with plain line feeds and no blank space around it.
class TextLoader {
public:
    /// Throws `TableError` when the file cannot be read.
    TextLoader(const platform::Files& files, const std::string& fileName);

    const std::string& getText() const { return text_; }
    void clearText() { text_.clear(); }

private:
    std::string text_;
};

}  // namespace progress
