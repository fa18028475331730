#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace route {

/// Labelled pictures of the screen, written as numbered PNG sheets.
class ContactSheet {
public:
    /// Adds a cell with two lines of caption. A screen that is the same as the last one is left out.
    void add(engine::DrawList screen, const std::string& heading, const std::string& detail);
    /// Writes STEM-1.png, STEM-2.png and so on, and removes such sheets that are left from a longer run.
    void write(const std::filesystem::path& stem) const;

private:
    struct Cell {
        engine::Image picture;
        std::string caption;
    };

    static engine::Image compose(std::span<const Cell> cells);

    std::vector<Cell> cells_;
    engine::DrawList lastScreen_;
};

}  // namespace route
