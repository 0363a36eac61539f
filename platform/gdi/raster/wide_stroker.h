#pragma once

#include <span>

#include "platform/gdi/raster/draw_state.h"
#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/painted_runs.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// From this width on, a pen is very wide: its strokes keep `PaintedRuns`, and a polygon's solid
/// outline of it may stand for the polygon's fill.
inline constexpr LONG kVeryWide = 48;

/// Draws with a pen of two pixels or more: every pixel whose centre lies within half the width of
/// the path. That is a capsule around each segment or dash, which gives round caps and joins for
/// nothing. A capsule is convex, so it has one span in each visible row, found in closed form.
///
/// Under a very wide pen the capsules overlap almost wholly, within a path and from one path to
/// the next, so `PaintedRuns` remembers what each row has had. A capsule then passes over a band
/// of rows at once where all that it reaches there is painted, which leaves the work of the rows
/// to the few capsules at the edge of what is painted: the cost follows the canvas and the path,
/// not the width.
class WideStroker {
 public:
  /// `painted` serves the pens that are very wide, and the others tell it what they cover.
  WideStroker(const Surface& surface, const DrawState& state, PaintedRuns& painted);

  /// Draws at least one point, starting the dash pattern afresh.
  void Stroke(std::span<const POINT> points, bool closed);

  /// Draws the ellipse that passes through the centres of the outermost pixels of `box`.
  void StrokeEllipse(const RECT& box);

 private:
  struct Spot {
    double x, y;
  };
  struct Oval;
  using Span = PaintedRuns::Run;

  Spot Centre(double x, double y) const { return {x + shift_, y + shift_}; }
  bool IsOutOfReach(Spot a, Spot b) const;
  void Arc(const Oval& oval, double begin, Spot from, double end, Spot to);
  void Segment(Spot from, Spot to);
  void DashedSegment(Spot from, Spot to);
  void Capsule(Spot a, Spot b);
  bool SettleFromAfar(Spot a, Spot b);

  Surface surface_;
  Ink ink_;
  double width_;
  double radius_;
  double shift_;
  /// The lengths of dashes and gaps by turns, in widths; none for a solid pen.
  std::span<const int> dashes_;
  double period_;
  double phase_ = 0;
  /// For a very wide pen only.
  PaintedRuns* painted_;
};

}  // namespace orvane
