/*
 * Parses a size by splitting at the first x and checking each side alone; one bad side rejects the
 * whole text.
 */
#include "platform/Screen.h"

#include <charconv>

namespace platform {

namespace {

std::optional<int> parseSide(std::string_view text, int minSide, int maxSide) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must fill the whole text: "1179x2556x3" leaves "2556x3" as the height, which
    // stops at the x and fails.
    if (error != std::errc() || end != text.data() + text.size() || side < minSide || side > maxSide) return {};
    return side;
}

}  // namespace

std::optional<PixelSize> parsePixelSize(std::string_view text, int minSide, int maxSide) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const auto width = parseSide(text.substr(0, cross), minSide, maxSide);
    const auto height = parseSide(text.substr(cross + 1), minSide, maxSide);
    if (!width || !height) return {};
    return PixelSize{*width, *height};
}

}  // namespace platform
