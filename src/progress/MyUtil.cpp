/*
 * Splits table text into rows of fields and wraps two small helpers for random integers and
 * brightness. The table splitter runs one private helper twice, first over lines and then over the
 * fields of each line.
 */
#include "progress/MyUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "tarnkit/utility/Random.h"
#include "tarnkit/utility/Str.h"

namespace progress::MyUtil {

namespace {

namespace Str = tarnkit::Str;

// Copies pieces until the text runs out or a separator stands first: "a,b,,c" gives "a" and "b".
Row piecesBeforeFirstEmpty(std::string_view text, char separator) {
    Row pieces;
    while (!text.empty() && text.front() != separator) {
        pieces.emplace_back(text.substr(0, text.find(separator)));
        // The last piece has no separator after it, so the count is capped at what is left.
        text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
    }
    return pieces;
}

}  // namespace

std::vector<Row> textFieldToArrayArray(std::string_view text, char separator) {
    // With carriage returns for line breaks `trim` sees one line, and leaves an empty line where it is.
    const std::string lines = Str::trim(Str::replaceAll(Str::normalizeCRLF(text), "\n", "\r"));
    std::vector<Row> rows;
    for (const std::string& line : piecesBeforeFirstEmpty(lines, '\r')) {
        rows.push_back(piecesBeforeFirstEmpty(Str::trim(line), separator));
    }
    return rows;
}

int xGetRandom(int nMin, int nMax) {
    return tarnkit::Random::range(nMin, nMax);
}

void meidoChange(engine::DisplayObject& object, double lightness) {
    // The sign picks the colour and the size its strength: -0.3 tints 30% towards black.
    const auto target = engine::Color::rgb(lightness < 0 ? 0x000000 : 0xFFFFFF);
    object.setColorTransform(engine::ColorTransform::tint(target, std::abs(lightness)));
}

}  // namespace progress::MyUtil
