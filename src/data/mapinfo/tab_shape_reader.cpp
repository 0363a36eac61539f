/*
 * Copies GDAL's geometries into shape records. `Read` sets the shape's type once, then `AddParts`
 * descends through nested geometries to points, lines and polygons. The coordinates of each part
 * pass through the one buffer `points_`, so a part goes into the shape before the next is read.
 */
#include "data/mapinfo/tab_shape_reader.h"

#include <algorithm>

#include "geometry/ring.h"

namespace orvane {

ShapeType ToLayerType(OGRwkbGeometryType type) {
  switch (type) {
    case wkbPoint:
    case wkbMultiPoint:
      return mcPointShape;
    case wkbLineString:
    case wkbMultiLineString:
      return mcLineShape;
    case wkbPolygon:
    case wkbMultiPolygon:
      return mcPolygonShape;
    default:
      return kNullShape;
  }
}

bool CTabShapeReader::CanRead(OGRGeometryH geometry) {
  const OGRwkbGeometryType type = geometry ? Gdal().OGR_G_GetGeometryType(geometry) : wkbNone;
  // A multipoint has a layer type and must be ruled out by itself. `wkbNone` maps to `kNullShape`,
  // which rejects a null geometry.
  return type != wkbMultiPoint && ToLayerType(type) != kNullShape;
}

std::optional<DRect> CTabShapeReader::GetExtent(OGRGeometryH geometry) {
  if (!geometry) return std::nullopt;
  OGREnvelope box;
  Gdal().OGR_G_GetEnvelope(geometry, &box);
  // The larger y comes first: x from 10 to 20 and y from 30 to 40 give {10, 40, 20, 30}.
  return DRect{box.MinX, box.MaxY, box.MaxX, box.MinY};
}

bool CTabShapeReader::Read(OGRGeometryH geometry, CShapeRecord& shape) {
  if (!CanRead(geometry)) return false;
  shape.Reset(ToLayerType(Gdal().OGR_G_GetGeometryType(geometry)));
  AddParts(geometry, shape);
  return true;
}

void CTabShapeReader::AddParts(OGRGeometryH geometry, CShapeRecord& shape) {
  const OGRwkbGeometryType type = Gdal().OGR_G_GetGeometryType(geometry);
  if (type == wkbPolygon) return AddRings(geometry, shape);
  if (type == wkbPoint || type == wkbLineString) return shape.AddPart(ReadPoints(geometry));
  // `CanRead` has turned multipoints and collections away, so the members here are the lines or
  // polygons of a multi-geometry.
  for (int member = 0; member < Gdal().OGR_G_GetGeometryCount(geometry); ++member) {
    AddParts(Gdal().OGR_G_GetGeometryRef(geometry, member), shape);
  }
}

void CTabShapeReader::AddRings(OGRGeometryH polygon, CShapeRecord& shape) {
  for (int ring = 0; ring < Gdal().OGR_G_GetGeometryCount(polygon); ++ring) {
    const std::span<DPoint> points = ReadPoints(Gdal().OGR_G_GetGeometryRef(polygon, ring));
    // Ring 0 is the outer ring and the later ones are holes. Only a ring that runs the wrong way
    // is reversed, in place in `points_`.
    const Orientation wrong = ring == 0 ? Orientation::kCounterClockwise : Orientation::kClockwise;
    if (RingOrientation(points) == wrong) std::ranges::reverse(points);
    shape.AddPart(points);
  }
}

std::span<DPoint> CTabShapeReader::ReadPoints(OGRGeometryH point_or_line) {
  const std::span<DPoint> points = points_.GetBuffer(Gdal().OGR_G_GetPointCount(point_or_line));
  // An empty span has no first element to point to. The stride of one `DPoint` makes GDAL fill x
  // and y of successive points directly, and the null pointer leaves heights out.
  if (!points.empty()) {
    Gdal().OGR_G_GetPoints(point_or_line, &points[0].x, sizeof(DPoint), &points[0].y,
                           sizeof(DPoint), nullptr, 0);
  }
  return points;
}

}  // namespace orvane
