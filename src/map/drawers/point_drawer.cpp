/*
 * Turns a point into the box or corners of a figure and passes these to the area operations of the
 * fill drawer, so that see-through greys and outlines look as they do on areas. The cross and the
 * centres of figures go straight to the device context instead. They use the pen that `BeginDraw`
 * selected, so drawing has to come after it.
 */
#include "map/drawers/point_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

// The figure's size divided by that of its centre.
constexpr LONG kSmallCenter = 3;
constexpr LONG kLargeCenter = 2;

struct Ray {
  double sine, cosine;
};

/// The directions of a star's corners, clockwise from straight up. The angle is summed in single
/// precision, which decides the pixel of the lowest corner.
const std::array<Ray, 10> kStarRays = [] {
  // About a tenth of a full turn, in radians.
  constexpr float kStep = 0.6283184f;
  std::array<Ray, 10> rays;
  float angle = 0;
  for (Ray& ray : rays) {
    ray = {std::sin(double{angle}), std::cos(double{angle})};
    angle += kStep;
  }
  return rays;
}();

}  // namespace

void CPointDrawer::DrawPoint(const CDrawTarget& target, POINT point) const {
  const RECT box = BoxAround(point);
  const auto [left, top, right, bottom] = box;
  const auto [x, y] = point;
  switch (style_) {
    case mcStarPoint:
      return DrawStar(target, point);
    case mcRhombPoint:
      return DrawPolygon(
          target, std::array{POINT{left, y}, POINT{x, top}, POINT{right, y}, POINT{x, bottom}});
    case mcSquarePoint:
      return DrawRectangle(target, box);
    case mcTrianglePoint:
      return DrawPolygon(target,
                         std::array{POINT{left, bottom}, POINT{right, bottom}, POINT{x, top}});
    case mcCrossPoint:
      // Four arms from the centre, drawn with the pen alone; the fill plays no part.
      for (const POINT corner : {POINT{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        Line(target.dc, point, corner);
      }
      return;
    case mcCircleWithSmallCenter:
      // The figure has to come before its centre, which its fill would otherwise cover.
      DrawEllipse(target, box);
      return DrawCenter(target.dc, Ellipse, BoxAround(point, kSmallCenter));
    case mcCircleWithLargeCenter:
      DrawEllipse(target, box);
      return DrawCenter(target.dc, Ellipse, BoxAround(point, kLargeCenter));
    case mcSquareWithSmallCenter:
      DrawRectangle(target, box);
      return DrawCenter(target.dc, Rectangle, BoxAround(point, kSmallCenter));
    case mcSquareWithLargeCenter:
      DrawRectangle(target, box);
      return DrawCenter(target.dc, Rectangle, BoxAround(point, kLargeCenter));
    default:
      return DrawEllipse(target, box);
  }
}

RECT CPointDrawer::BoxAround(POINT center, LONG divisor) const {
  const SIZE size = GetSize();
  // The size is halved before it is divided: 16 gives a reach of 8 for the figure, 2 for a small
  // centre and 4 for a large one.
  return RectAround(center, (size.cx >> 1) / divisor, (size.cy >> 1) / divisor);
}

void CPointDrawer::DrawStar(const CDrawTarget& target, POINT center) const {
  const LONG size = std::max(GetSize().cx, GetSize().cy);
  const auto outer = static_cast<float>(size >> 1);
  const auto inner = static_cast<float>(0.2 * size);
  std::array<POINT, kStarRays.size()> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Tips and notches alternate. At size 20 the radii are 10 and 4, so around (100, 100) corner 0
    // is (100, 90) and corner 1 is (102, 97). `floor` takes negative offsets away from zero, which
    // puts corner 9 at (97, 97), a pixel further out than its mirror image.
    corners[i] = {Saturate(center.x + std::floor(radius * kStarRays[i].sine)),
                  Saturate(center.y - std::floor(radius * kStarRays[i].cosine))};
  }
  DrawPolygon(target, corners);
}

void CPointDrawer::DrawCenter(HDC dc, bool (*figure)(HDC, const RECT&), const RECT& box) const {
  // `Paint` would choose its mode by the drawer's own brush and not by this solid one, so the
  // figure is called directly.
  const SelectedObject brush(dc, CreateSolidBrush(stroke().color));
  figure(dc, box);
}

}  // namespace orvane
