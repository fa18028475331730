#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

/// A command of path data with all its coordinates absolute. Further pairs after a move are lines of their own.
struct PathCommand {
    char letter;
    std::vector<double> arguments;
};

using PathData = std::vector<PathCommand>;

/// What is wrong with path data, without the place where it stands, which the caller adds.
class PathDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether argument `index` of a command, by its capital letter, is an x or a y coordinate.
enum class PathAxis { X, Y, NONE };
PathAxis pathAxisOf(char letter, int index);

/// Reads the `d` of a path as the SVG grammar has it. librsvg draws a path only up to its first mistake and says
/// nothing, so a mistake here is refused with a `PathDataError`: a letter that is no command, data that begins with
/// anything but a move, a number that is missing, not finite or out of range, a flag of an arc other than 0 or 1, and
/// numbers after a close. Empty data is an empty path, which draws nothing.
PathData readPathData(std::string_view data);

}  // namespace engine
