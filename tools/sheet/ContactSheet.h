#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace sheet {

/// Captioned pictures in rows, written as one PNG.
class ContactSheet {
public:
    /// The size of a cell in pixels, without its caption.
    ContactSheet(int cellWidth, int cellHeight, int columns);

    /// Adds the part `view` of `picture`, as large as fits a cell.
    void add(engine::DrawList picture, const engine::Rect& view, std::string caption);
    std::size_t size() const { return cells_.size(); }

    /// Throws `std::runtime_error` when the file cannot be written.
    void write(const std::filesystem::path& file) const;

private:
    struct Cell {
        engine::DrawList picture;
        engine::Rect view;
        std::string caption;
    };

    int cellWidth_;
    int cellHeight_;
    int columns_;
    std::vector<Cell> cells_;
};

}  // namespace sheet
