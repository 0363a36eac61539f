#pragma once

#include "map/drawers/fill_drawer.h"

namespace orvane {

/// Draws points as one of the ten figures, filled and thinly outlined, in a box of the drawer's
/// size.
class CPointDrawer final : public CFillDrawer {
 public:
  CPointDrawer(LONG size, const Stroke& stroke, const Fill& fill, PointStyle style)
      : CFillDrawer(size, stroke, fill), style_(style) {}

  void DrawPoint(const CDrawTarget& target, POINT point) const override;

 private:
  LONG PenWidth() const override { return style_ == mcCrossPoint ? 2 : 1; }

  /// The figure's box, or a fraction of it about the same centre.
  RECT BoxAround(POINT center, LONG divisor = 1) const;

  void DrawStar(const CDrawTarget& target, POINT center) const;
  void DrawCenter(HDC dc, bool (*figure)(HDC, const RECT&), const RECT& box) const;

  PointStyle style_;
};

}  // namespace orvane
