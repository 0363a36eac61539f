#pragma once

#include "map/drawings/drawing_list.h"
#include "map/view/draw_params.h"

namespace orvane {

/// Draws, in their order, the items that were queued in the given units.
void DrawUserDrawings(const CDrawParams& params, const CDrawingList& drawings, DrawingUnits units);

}  // namespace orvane
