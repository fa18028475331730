/*
 * Shrinks screens to captioned cells and lays them out as PNG pages. Cells pile up in memory
 * through `add`, and nothing reaches the disk until `write` cuts them into runs of 18 and has
 * `compose` draw each run. As `write` leaves the cells in place, a later call writes the earlier
 * ones again.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <fstream>

#include "Failure.h"
#include "Instances.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"

namespace route {
namespace {

constexpr int CELL_WIDTH = 240;
constexpr int CELL_HEIGHT = 420;
constexpr int CAPTION_HEIGHT = 40;
constexpr int GAP = 6;
constexpr int COLUMNS = 6;
constexpr std::size_t CELLS_PER_SHEET = 18;
constexpr engine::Color PAPER = engine::Color::rgb(0x2B2530);
constexpr engine::TextStyle CAPTION{.size = 14, .color = engine::Color::rgb(0xFFFFFF), .lineHeight = 1.25};

std::filesystem::path sheetFile(const std::filesystem::path& stem, int number) {
    return fmt::format("{}-{}.png", stem.string(), number);
}

}  // namespace

void ContactSheet::add(engine::DrawList screen, const std::string& heading, const std::string& detail) {
    // Compares with the previous screen alone, so the screens A, B, A give three cells.
    if (screen == lastScreen_) return;
    // 240 / 640 = 0.375, and 1120 * 0.375 = 420, so the whole of `SCREEN` fills a cell exactly. A
    // change to one cell measure needs the other changed too.
    constexpr double SCALE = CELL_WIDTH / SCREEN.width;
    cells_.push_back({engine::renderImage(screen, CELL_WIDTH, CELL_HEIGHT, engine::Matrix::scaling(SCALE, SCALE)),
                      heading + "\n" + detail});
    lastScreen_ = std::move(screen);
}

void ContactSheet::write(const std::filesystem::path& stem) const {
    std::filesystem::create_directories(stem.parent_path());
    int number = 1;
    for (std::size_t first = 0; first < cells_.size(); first += CELLS_PER_SHEET, ++number) {
        const auto cells = std::span(cells_).subspan(first, std::min(CELLS_PER_SHEET, cells_.size() - first));
        const std::vector<std::uint8_t> png = compose(cells).encodePng();
        std::ofstream file(sheetFile(stem, number), std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
        if (!file.flush()) throw Failure("{}: cannot be written", sheetFile(stem, number).string());
    }
    // `number` is now one past the last sheet written, or 1 if there were no cells. Removal stops
    // at the first number that has no file.
    while (std::filesystem::remove(sheetFile(stem, number))) {
        ++number;
    }
}

engine::Image ContactSheet::compose(std::span<const Cell> cells) {
    constexpr int PITCH_X = CELL_WIDTH + GAP;
    constexpr int PITCH_Y = CELL_HEIGHT + CAPTION_HEIGHT + GAP;
    const int count = static_cast<int>(cells.size());
    // Rounds the rows up: 7 cells give (7 + 5) / 6 = 2 rows and a height of 2 * 466 + 6 = 938. The
    // width stays 6 * 246 + 6 = 1482 even for one cell.
    engine::BitmapData sheet(COLUMNS * PITCH_X + GAP, (count + COLUMNS - 1) / COLUMNS * PITCH_Y + GAP, PAPER);
    for (int index = 0; index < count; ++index) {
        const auto place = engine::Matrix::translation(GAP + index % COLUMNS * PITCH_X, GAP + index / COLUMNS * PITCH_Y);
        sheet.draw(engine::BitmapData(CELL_WIDTH, CELL_HEIGHT, cells[index].picture), place);
        sheet.draw(engine::TextField({0, CELL_HEIGHT + 2, CELL_WIDTH, CAPTION_HEIGHT}, CAPTION, cells[index].caption), place);
    }
    return sheet.toImage();
}

}  // namespace route
