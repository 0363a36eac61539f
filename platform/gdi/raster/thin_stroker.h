#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/raster/draw_state.h"
#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/point_bounds.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// Draws with a pen one pixel wide. A segment takes one pixel for each step along its longer axis,
/// the nearest, a tie going to the smaller coordinate, and leaves out its last point. A segment
/// that starts far outside is entered by division, not walked. A solid path that is wholly visible,
/// as nearly all are, takes a loop that tests nothing per pixel.
class ThinStroker {
 public:
  ThinStroker(const Surface& surface, const DrawState& state);

  bool IsSolid() const { return dashes_.period == 1; }

  /// Draws at least one point, all within `bounds`, starting the dash pattern afresh.
  void Stroke(std::span<const POINT> points, bool closed, const PointBounds& bounds);

  /// The dash pattern runs on from the segment before.
  void Segment(POINT from, POINT to);

 private:
  /// One bit for each pixel of the pattern, set where it is drawn.
  struct Dashes {
    DWORD bits;
    DWORD period;
  };

  static Dashes DashesOf(PenStyle style);
  void StrokeVisibleSolid(std::span<const POINT> points, bool closed) const;

  Surface surface_;
  Ink ink_;
  Ink gap_;
  Dashes dashes_;
  DWORD phase_ = 0;
};

}  // namespace orvane
