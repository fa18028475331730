#pragma once

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Fuzz.h"
#include "engine/art/ArtCheck.h"
#include "engine/art/Library.h"
#include "standin/TemporaryFolder.h"
#include "support/ShapesSheet.h"

namespace fuzz {

/// A small art folder that lasts for the whole run: one stage folder whose files each input rewrites, beside a
/// shared sheet of drawings. A new library reads it for each input, as a start reads the game's art.
class ArtFolder {
public:
    /// `more` holds further files, by name.
    explicit ArtFolder(const std::map<std::string, std::string>& more = {}) {
        write("props/shapes.svg", support::SHAPES_SHEET);
        for (const auto& [file, text] : more) {
            write(file, text);
        }
    }

    /// Writes `file`, relative to the folder, and forgets the library that was read before.
    void write(const std::string& file, std::string_view text) {
        library_.reset();
        const auto path = folder_.path() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    engine::Library& library() { return library_ ? *library_ : library_.emplace(folder_.path()); }

    /// Writes an input as `file` and checks the stage folder: every problem must begin with that file and a line of
    /// it, as "file:line:". Answers the library when the input passed the check, for the caller to go on with.
    engine::Library* writeAndCheck(const std::string& file, std::string_view text) {
        write(file, text);
        const engine::ArtReport report = engine::checkArt(library(), {"A"});
        const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
        for (const std::string& problem : report.problems) {
            check(problem.starts_with(file + ":"), "a problem names no file: " + problem);
            const std::string_view rest = std::string_view(problem).substr(file.size() + 1);
            long line = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
            const bool isLine = error == std::errc() && end != rest.data() + rest.size() && *end == ':';
            check(isLine && line >= 1 && line <= lines, "a problem names no line of its file: " + problem);
        }
        return report.problems.empty() ? &library() : nullptr;
    }

private:
    standin::TemporaryFolder folder_;
    std::optional<engine::Library> library_;
};

}  // namespace fuzz
