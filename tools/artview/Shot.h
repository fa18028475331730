#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace artview {

/// One cell of a sheet.
struct Shot {
    engine::DrawList picture;
    /// The part that is worth showing.
    engine::Rect view;
    std::string caption;
};

using Shots = std::vector<Shot>;

}  // namespace artview
