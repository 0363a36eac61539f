#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/raster/draw_state.h"
#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// Draws with a pen one pixel wide. A segment takes one pixel for each step along its longer axis,
/// the nearest, a tie going to the smaller coordinate, and leaves out its last point. A segment
/// that starts far outside is entered by division, not walked. A solid segment that is wholly
/// visible, as nearly all are, takes a loop that tests nothing per pixel.
class ThinStroker {
 public:
  ThinStroker(const Surface& surface, const DrawState& state);

  /// Draws at least one point, starting the dash pattern afresh.
  void Stroke(std::span<const POINT> points, bool closed);

  /// The dash pattern runs on from the segment before.
  void Segment(POINT from, POINT to);

 private:
  /// One bit for each pixel of the pattern, set where it is drawn.
  struct Dashes {
    DWORD bits;
    DWORD period;
  };

  static Dashes DashesOf(PenStyle style);
  void StrokeSolid(std::span<const POINT> points, bool closed);
  DWORD PhaseAfter(std::int64_t pixels) const;

  Surface surface_;
  Ink ink_;
  Ink gap_;
  Dashes dashes_;
  DWORD phase_ = 0;
};

}  // namespace orvane
