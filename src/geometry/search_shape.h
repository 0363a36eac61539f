#pragma once

#include "geometry/geometry_base.h"
#include "server/ref_counted.h"

namespace orvane {

/// The geometry of a spatial query, prepared once and then asked about record after record. It
/// never changes, and asking allocates nothing. `search_factories.h` makes one of any geometry;
/// a `CSearchCircle` or `CSearchRect` may also live on the stack.
class CSearchShape : public CRefCounted<> {
 public:
  const DRect& GetExtent() const { return extent_; }

  /// Whether a search by `method` keeps a record: `mcInside` one that is contained, any other
  /// method one that is intersected.
  bool Matches(const IGeometry& geometry, SearchMethod method) const {
    return method == mcInside ? ContainsGeometry(geometry) : IntersectsGeometry(geometry);
  }

  // A null shape, or one without points, is neither intersected nor contained.
  bool IntersectsGeometry(const IGeometry& geometry) const {
    return IsSomewhere(geometry) && Meets(geometry);
  }
  bool ContainsGeometry(const IGeometry& geometry) const {
    return IsSomewhere(geometry) && Holds(geometry);
  }

 protected:
  explicit CSearchShape(const DRect& extent) : extent_(extent) {}

  // The two tests, for a geometry that has a valid type and points.
  virtual bool Meets(const IGeometry& geometry) const = 0;
  virtual bool Holds(const IGeometry& geometry) const = 0;

 private:
  static bool IsSomewhere(const IGeometry& geometry) {
    return IsValidShapeType(geometry.GetShapeType()) && geometry.PointCount() > 0;
  }

  DRect extent_;
};

/// Whether a search shape can be made of a geometry: it has a valid type and points, and a line or
/// polygon has them in every part.
bool IsSearchable(const IGeometry& geometry);

/// Whether `test` holds for every part of a geometry, each taken as a geometry of its own.
bool AllPartsAlone(const IGeometry& geometry, const auto& test) {
  if (geometry.GetPartCount() <= 1) return test(geometry);
  return !geometry.AnyPart([&](std::span<const DPoint> points) {
    CGeometryBase part;
    part.SetPoints(points, geometry.GetShapeType());
    return !points.empty() && !test(part);
  });
}

}  // namespace orvane
