#pragma once

#include <optional>
#include <span>

#include "data/mapinfo/gdal_library.h"
#include "geometry/shape_record.h"

namespace orvane {

/// The type of a layer that holds such geometries; `kNullShape` when there is none.
ShapeType ToLayerType(OGRwkbGeometryType type);

/// Turns the geometries of a MapInfo table into shapes: one part to each section of a polyline and
/// to each ring of a region. A table's rings may run either way, while searches know a hole by its
/// direction, so outer rings are made to run clockwise and holes against it.
class CTabShapeReader {
 public:
  /// False for no geometry, a multipoint and a collection.
  static bool CanRead(OGRGeometryH geometry);

  /// Nothing for no geometry.
  static std::optional<DRect> GetExtent(OGRGeometryH geometry);

  /// False unless `CanRead`.
  bool Read(OGRGeometryH geometry, CShapeRecord& shape);

 private:
  void AddParts(OGRGeometryH geometry, CShapeRecord& shape);
  void AddRings(OGRGeometryH polygon, CShapeRecord& shape);

  /// Valid until the next call.
  std::span<DPoint> ReadPoints(OGRGeometryH point_or_line);

  CMemBuffer<DPoint> points_;
};

}  // namespace orvane
