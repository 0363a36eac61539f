/*
 * Decides by distance from the centre. A rectangle is reduced to one point, its nearest for
 * intersection and its farthest corner for containment, which then goes to the point tests.
 * Intersection admits a distance equal to the radius, containment does not.
 */
#include "geometry/search_circle.h"

#include <algorithm>

#include "geometry/segment.h"

namespace orvane {
namespace {

DRect SquareAround(DPoint center, double reach) {
  return {center.x - reach, center.y + reach, center.x + reach, center.y - reach};
}

double FartherOf(double a, double b, double from) {
  return std::abs(a - from) > std::abs(b - from) ? a : b;
}

}  // namespace

CSearchCircle::CSearchCircle(DPoint center, double radius)
    : CSimpleSearchShape(SquareAround(center, std::abs(radius))),
      center_(center),
      radius_(std::abs(radius)) {}

bool CSearchCircle::IntersectsRect(const DRect& rect) const {
  // Clamping the centre to the sides gives the nearest point: for sides at 2 and 6, a centre at 0
  // gives 2 and one at 4 stays 4.
  const DPoint nearest{std::max(rect.left, std::min(center_.x, rect.right)),
                       std::max(rect.bottom, std::min(center_.y, rect.top))};
  return IntersectsPoint(nearest);
}

bool CSearchCircle::IntersectsPoint(DPoint point) const {
  return std::abs(point.x - center_.x) <= radius_ && std::abs(point.y - center_.y) <= radius_ &&
         Distance(center_, point) <= radius_;
}

bool CSearchCircle::IntersectsSegment(DPoint a, DPoint b) const {
  return IntersectsRect(DRect::Around(std::array{a, b})) &&
         PointSegmentDistance(center_, a, b) <= radius_;
}

bool CSearchCircle::ContainsRect(const DRect& rect) const {
  return ContainsPoint(
      {FartherOf(rect.left, rect.right, center_.x), FartherOf(rect.bottom, rect.top, center_.y)});
}

bool CSearchCircle::ContainsPoint(DPoint point) const {
  return GetExtent().ContainsPoint(point) && Distance(center_, point) < radius_;
}

bool CSearchCircle::ContainsSegment(DPoint a, DPoint b) const {
  // A disc is convex, so two ends inside put the whole segment inside.
  return ContainsPoint(a) && ContainsPoint(b);
}

}  // namespace orvane
