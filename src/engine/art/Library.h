#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <thread>

namespace engine {

class BitmapData;
class Clip;
class Loader;
struct Symbol;

/// The art: every symbol and picture below one folder, found by name and read when first asked for. A name that two
/// folders define must be qualified by its folder, as in "RAIN/clearAnim". Broken art throws `ArtError`.
class Library {
public:
    explicit Library(const std::filesystem::path& root);
    ~Library();

    bool contains(std::string_view name);
    std::shared_ptr<const Symbol> symbol(std::string_view name);
    /// A new instance of the symbol, of the class that is bound to it if there is one.
    std::shared_ptr<Clip> create(std::string_view name);
    /// The still picture of a symbol that has a `picture` size, or null when there is no such symbol.
    std::shared_ptr<const BitmapData> picture(std::string_view name);
    /// Parses the folder that defines `name` on another thread, for a symbol that will soon be asked for, such as a
    /// stage's while the curtain closes. Reading the symbol waits for what is still being parsed.
    void readAhead(std::string_view name);

    /// For tools that go through the art as a whole.
    Loader& loader() { return *loader_; }

private:
    std::unique_ptr<Loader> loader_;
    /// Ended before the folders that it reads.
    std::jthread readingAhead_;
};

}  // namespace engine
