#pragma once

#include "map/callouts/callout_list.h"
#include "map/view/draw_params.h"

namespace orvane {

/// Draws the callouts that have a text and an anchor in view, clear of each other where there is
/// room, and notes in every record where its text went.
void DrawCallouts(const CDrawParams& params, ICalloutList& callouts);

}  // namespace orvane
