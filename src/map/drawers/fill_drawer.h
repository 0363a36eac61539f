#pragma once

#include <memory>

#include "map/drawers/line_drawer.h"
#include "platform/gdi/brush.h"

namespace orvane {

/// The look of the inside of an area.
struct Fill {
  FillStyle style = mcSolidFill;
  COLORREF color = RGB(255, 255, 255);
  std::shared_ptr<const Bitmap> tile;  ///< For `mcBitmapFill`, which is plain grey without one.
};

/// Fills and outlines areas. The three grey fills are see-through patterns in the fill colour.
class CFillDrawer : public CLineDrawer {
 public:
  CFillDrawer(LONG size, const Stroke& stroke, const Fill& fill);

  void BeginDraw(const CDrawTarget& target) override;
  void EndDraw(const CDrawTarget& target) override;
  void DrawPolygon(const CDrawTarget& target, std::span<const POINT> points) const override;
  void DrawPolyPolygon(const CDrawTarget& target, std::span<const POINT> points,
                       std::span<const LONG> counts) const override;
  void DrawEllipse(const CDrawTarget& target, const RECT& box) const override;
  void DrawRectangle(const CDrawTarget& target, const RECT& rect) const override;

 private:
  /// Calls `draw`, which draws an area with the context's tools, as the pass and the fill need.
  void Paint(const CDrawTarget& target, auto draw) const;

  COLORREF fill_color_;
  Brush brush_;
  Brush previous_brush_;
};

}  // namespace orvane
