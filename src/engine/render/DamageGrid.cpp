#include "engine/render/DamageGrid.h"

#include <utility>

namespace engine {
namespace {

constexpr int TILE = 32;
/// Smaller steps hide too little to be worth asking.
constexpr std::int64_t MIN_COVER_AREA = 64 * TILE * TILE;

int tilesAlong(int pixels) {
    return (pixels + TILE - 1) / TILE;
}

}  // namespace

template <class Visit>
void DamageGrid::forEachTile(const PixelRect& area, const Visit& visit) {
    for (int row = area.y / TILE; row < tilesAlong(area.bottom()); ++row) {
        for (int column = area.x / TILE; column < tilesAlong(area.right()); ++column) {
            visit(row * columns_ + column, PixelRect{column * TILE, row * TILE, TILE, TILE}.intersected(frame_));
        }
    }
}

std::vector<PixelRect> DamageGrid::update(const PaintPlan& plan, const PixelRect& frame) {
    if (std::exchange(frame_, frame) != frame) forget();
    columns_ = tilesAlong(frame.width);
    const auto before = std::exchange(tiles_, std::vector<Fingerprint>(columns_ * tilesAlong(frame.height)));
    stamp(plan, true);

    std::vector<PixelRect> runs;
    forEachTile(frame, [&](int index, const PixelRect& tile) {
        if (!before.empty() && before[index] == tiles_[index]) return;
        if (!runs.empty() && runs.back().y == tile.y && runs.back().right() == tile.x) {
            runs.back().width += tile.width;
        } else {
            runs.push_back(tile);
        }
    });
    return runs;
}

void DamageGrid::stamp(const PaintPlan& plan, bool outermost) {
    for (const PaintOp& op : plan) {
        const std::uint64_t mark = op.fingerprint().value();
        const bool mayHide = outermost && op.area.area() >= MIN_COVER_AREA;
        forEachTile(op.area, [&](int index, const PixelRect& tile) {
            if (mayHide && op.hides(tile)) tiles_[index] = {};
            tiles_[index].add(mark);
        });
        if (const auto* group = std::get_if<PaintOp::Group>(&op.action)) {
            stamp(group->content, false);
            forEachTile(op.area, [&](int index, const PixelRect&) { tiles_[index].add(~mark); });
        }
    }
}

std::vector<PixelRect> joinRuns(const std::vector<PixelRect>& runs) {
    std::vector<PixelRect> joined;
    for (const PixelRect& run : runs) {
        const auto above = std::ranges::find_if(joined, [&](const PixelRect& other) {
            return other.x == run.x && other.width == run.width && other.bottom() == run.y;
        });
        if (above == joined.end()) {
            joined.push_back(run);
        } else {
            above->height += run.height;
        }
    }
    return joined;
}

}  // namespace engine
