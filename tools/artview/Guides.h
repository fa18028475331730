#pragma once

#include "engine/display/Container.h"

namespace artview {

/// Outlines and names the tap and drop areas below `root`, hidden ones too.
void drawAreas(engine::DrawList& list, const engine::Container& root);
/// Rules and numbers a line every 100 units.
void drawGrid(engine::DrawList& list, const engine::Rect& view);
void drawOrigin(engine::DrawList& list);

}  // namespace artview
