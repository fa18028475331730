#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Paints every visual of `commands` afresh, under the canvas's transform and clip: exact, but too slow for frames.
void paintVectors(Canvas& canvas, DrawSpan commands);

}  // namespace engine
