#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace progress::MyUtil {

using Row = std::vector<std::string>;

/// Splits a table into rows of fields. The first empty line ends the table, the first empty field its row.
std::vector<Row> textFieldToArrayArray(std::string_view text, char separator);

/// A random integer from `nMin` to `nMax`, both included.
int xGetRandom(int nMin, int nMax);

/// Replaces the object's colour transform: -1 is black, 0 unchanged, 1 white.
void meidoChange(engine::DisplayObject& object, double lightness);

}  // namespace progress::MyUtil
