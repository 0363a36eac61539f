/*
 * Checks type and points; empty parts pass only for point types, whose points `CSearchPoints`
 * pools into one list.
 */
#include "geometry/search_shape.h"

namespace orvane {

bool IsSearchable(const IGeometry& geometry) {
  const ShapeType type = geometry.GetShapeType();
  if (!IsValidShapeType(type) || geometry.PointCount() == 0) return false;
  return IsPointType(type) ||
         !geometry.AnyPart([](std::span<const DPoint> part) { return part.empty(); });
}

}  // namespace orvane
