/*
 * Lays captioned pictures out in a grid and writes them as one PNG. Adding only stores a picture's
 * draw list, its view and its caption; all drawing happens on writing, when the number of cells
 * and so the size of the sheet is known.
 */
#include "sheet/ContactSheet.h"

#include <algorithm>
#include <fstream>

#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"

namespace sheet {

namespace {

using namespace engine;

// Left between columns and around the edge. Rows need none, as the caption strip parts them.
constexpr int GAP = 4;
constexpr int CAPTION_HEIGHT = 20;
constexpr Color FRAME_COLOR = Color::rgb(0x7A3B56);
/// Darker than the art's whites and creams, so that those show.
constexpr Color PAPER_COLOR = Color::rgb(0xF1E6D8);
constexpr TextStyle CAPTION_STYLE{
    .size = 14, .color = Color::rgb(0xFFF7EA), .align = TextAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE};

}  // namespace

ContactSheet::ContactSheet(int cellWidth, int cellHeight, int columns)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), columns_(columns) {}

void ContactSheet::add(DrawList picture, const Rect& view, std::string caption) {
    cells_.push_back({std::move(picture), view, std::move(caption)});
}

void ContactSheet::write(const std::filesystem::path& file) const {
    // At least one, since an empty sheet would otherwise divide by zero columns below. It becomes
    // a single blank cell place.
    const int count = std::max(static_cast<int>(cells_.size()), 1);
    const int columns = std::min(columns_, count);
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int stepX = cellWidth_ + GAP;
    const int stepY = cellHeight_ + CAPTION_HEIGHT;
    BitmapData sheet(columns * stepX + GAP, rows * stepY + GAP, FRAME_COLOR);

    for (int i = 0; const Cell& cell : cells_) {
        // The smaller ratio keeps the whole view inside the cell without distortion.
        const double scale = std::min(cellWidth_ / cell.view.width, cellHeight_ / cell.view.height);
        const Point centre = cell.view.centre();
        // Read from the right: the view's centre moves to the origin, is scaled, and then lands in
        // the middle of the cell.
        const Matrix toCell = Matrix::compose({cellWidth_ / 2.0, cellHeight_ / 2.0}, scale, scale, 0) *
                              Matrix::translation(-centre.x, -centre.y);
        // Cell 4 of 3 columns goes to column 1, row 1.
        const Matrix toSheet = Matrix::translation(GAP + i % columns * stepX, GAP + i / columns * stepY);
        sheet.draw(BitmapData(cellWidth_, cellHeight_, PAPER_COLOR), toSheet);
        sheet.draw(BitmapData(cellWidth_, cellHeight_, renderImage(cell.picture, cellWidth_, cellHeight_, toCell)),
                   toSheet);
        sheet.draw(TextField({0, 1.0 * cellHeight_, 1.0 * cellWidth_, CAPTION_HEIGHT}, CAPTION_STYLE, cell.caption),
                   toSheet);
        ++i;
    }

    const auto png = sheet.toImage().encodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened also ends up here, as its stream has already failed.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace sheet
