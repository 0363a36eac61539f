#include "map/drawers/drawer.h"

#include "platform/gdi/drawing.h"

namespace orvane {

void CDrawer::DrawPoint(const CDrawTarget& target, POINT point) const {
  SetPixel(target.dc, point.x, point.y, RGB(0, 0, 0));
}

void CDrawer::DrawPolyline(const CDrawTarget& target, std::span<const POINT> points) const {
  Polyline(target.dc, points);
}

void CDrawer::DrawPolygon(const CDrawTarget& target, std::span<const POINT> points) const {
  Polygon(target.dc, points);
}

void CDrawer::DrawPolyPolygon(const CDrawTarget& target, std::span<const POINT> points,
                              std::span<const LONG> counts) const {
  PolyPolygon(target.dc, points, counts);
}

void CDrawer::DrawEllipse(const CDrawTarget& target, const RECT& box) const {
  Ellipse(target.dc, box);
}

void CDrawer::DrawRectangle(const CDrawTarget& target, const RECT& rect) const {
  Rectangle(target.dc, rect);
}

}  // namespace orvane
