/*
 * Collects the screens of a route into sheets of 18 cells and writes them as numbered files. Forty
 * different screens fill two sheets and leave 4 on a third.
 */
#include "Shots.h"

#include <fmt/core.h>

#include "Instances.h"

namespace route {
namespace {

constexpr int CELL_WIDTH = 240;
constexpr int CELL_HEIGHT = 420;
constexpr int COLUMNS = 6;
constexpr std::size_t CELLS_PER_SHEET = 18;

}  // namespace

void Shots::add(engine::DrawList screen, std::string caption) {
    // Only the last screen is compared, so one that returns after a change is added again.
    if (screen == lastScreen_) return;
    if (sheets_.empty() || sheets_.back().size() == CELLS_PER_SHEET)
        sheets_.emplace_back(CELL_WIDTH, CELL_HEIGHT, COLUMNS);
    sheets_.back().add(screen, SCREEN, std::move(caption));
    lastScreen_ = std::move(screen);
}

void Shots::write(const std::filesystem::path& stem) const {
    const auto fileOf = [&](int number) { return fmt::format("{}-{}.png", stem.string(), number); };
    std::filesystem::create_directories(stem.parent_path());
    int number = 1;
    for (const sheet::ContactSheet& sheet : sheets_) {
        sheet.write(fileOf(number++));
    }
    // `remove` answers false for a file that does not exist, so the clearing stops at the first
    // gap in the numbers.
    while (std::filesystem::remove(fileOf(number))) {
        ++number;
    }
}

}  // namespace route
