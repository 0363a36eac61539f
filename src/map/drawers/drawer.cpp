/*
 * Gives each drawing operation a plain default that goes straight to the device context, and sorts
 * shapes by kind to the operation that draws them. The operations are virtual, so a subclass that
 * overrides one has it called from `DrawShape` as well.
 */
#include "map/drawers/drawer.h"

#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"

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

void CDrawer::DrawShape(const CDrawTarget& target, ShapeType kind, std::span<const POINT> points,
                        std::span<const LONG> counts) const {
  if (points.empty()) return;
  if (kind == mcLineShape) {
    // Parts are cut off the front: counts of 2 and 3 draw points 0 to 1, then 2 to 4, and no line
    // joins the two.
    for (const LONG count : counts) {
      DrawPolyline(target, points.first(count));
      points = points.subspan(count);
    }
  } else if (kind == mcPolygonShape) {
    counts.size() == 1 ? DrawPolygon(target, points) : DrawPolyPolygon(target, points, counts);
  } else if (IsPointType(kind)) {
    for (const POINT point : points) DrawPoint(target, point);
  } else if (kind == kRectangleShape) {
    DrawRectangle(target, BoundsOf(points));
  } else if (kind == kEllipseShape && points.size() == 2) {
    // The two points serve as opposite corners of the box, in the order given. An ellipse with any
    // other number of points is not drawn.
    DrawEllipse(target, {points[0].x, points[0].y, points[1].x, points[1].y});
  }
}

}  // namespace orvane
