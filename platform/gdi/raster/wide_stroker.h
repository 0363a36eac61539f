#pragma once

#include <span>
#include <vector>

#include "platform/gdi/raster/draw_state.h"
#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// Draws with a pen of two pixels or more: every pixel whose centre lies within half the width of
/// the path. That is a capsule around each segment or dash, which gives round caps and joins for
/// nothing. A capsule is convex, so it has one span in each visible row, found in closed form.
/// Under a very wide pen the capsules overlap almost wholly, so each row remembers what it has had.
class WideStroker {
 public:
  WideStroker(const Surface& surface, const DrawState& state);

  /// Draws at least one point, starting the dash pattern afresh.
  void Stroke(std::span<const POINT> points, bool closed);

  /// Draws the ellipse that passes through the centres of the outermost pixels of `box`.
  void StrokeEllipse(const RECT& box);

 private:
  struct Spot {
    double x, y;
  };
  struct Oval;
  struct Span {
    LONG left = 0, right = 0;
  };

  Spot Centre(double x, double y) const { return {x + shift_, y + shift_}; }
  bool IsOutOfReach(Spot a, Spot b) const;
  void Arc(const Oval& oval, double begin, Spot from, double end, Spot to);
  void Segment(Spot from, Spot to);
  void DashedSegment(Spot from, Spot to);
  void Capsule(Spot a, Spot b);
  bool SettleFromAfar(Spot a, Spot b);
  void PaintOnce(LONG y, Span span);

  Surface surface_;
  Ink ink_;
  double width_;
  double radius_;
  double shift_;
  /// The lengths of dashes and gaps by turns, in widths; none for a solid pen.
  std::span<const int> dashes_;
  double period_;
  double phase_ = 0;
  /// For a very wide pen: a span of each visible row that is painted already.
  std::vector<Span> painted_;
  bool all_painted_ = false;
};

}  // namespace orvane
