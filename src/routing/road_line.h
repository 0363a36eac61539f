#pragma once

#include <optional>
#include <vector>

#include "geometry/geometry.h"
#include "platform/com/com_ptr.h"

namespace orvane {

/// The ends of a line, in the order in which it was digitised.
enum class LineEnd { kFirst, kLast };

constexpr LineEnd Opposite(LineEnd end) {
  return end == LineEnd::kFirst ? LineEnd::kLast : LineEnd::kFirst;
}

struct LineEndPoints {
  DPoint first, last;
};

/// Nothing unless the geometry can be a road: a line of finite points, each of whose parts has at
/// least two and begins exactly where the one before it ends.
std::optional<LineEndPoints> GetLineEndPoints(const IGeometry& geometry);

/// Over the ellipsoid when the map is in degrees, else in the plane.
double LengthInMetres(const IGeometry& line, MeasureUnit map_unit);

/// A place on a `CRoadLine`.
struct LinePosition {
  DPoint point;
  std::size_t segment;  ///< It lies between the line's point of this number and the next.
};

/// A road, or a stretch of one, with the points of all its parts as one run.
class CRoadLine {
 public:
  /// Throws `CUserException` unless the geometry has end points by `GetLineEndPoints`.
  explicit CRoadLine(ComPtr<IGeometry> geometry);

  const ComPtr<IGeometry>& geometry() const { return geometry_; }

  LinePosition At(LineEnd end) const;

  /// The point towards which the line leaves an end: the next that differs from it, if any does.
  DPoint NextTo(LineEnd end) const;

  /// The place nearest to a point, the first of equally near ones. Throws when there is none.
  LinePosition Project(DPoint point) const;

  /// In map units.
  double DistanceAlong(LineEnd from, const LinePosition& to) const;

  /// The last end when both are equally far along the line.
  LineEnd NearerEndAlongLine(const LinePosition& position) const;

  /// The line that follows this one between two places, with or against its direction.
  CRoadLine Stretch(const LinePosition& from, const LinePosition& to) const;

 private:
  ComPtr<IGeometry> geometry_;
  std::vector<DPoint> points_;
};

}  // namespace orvane
