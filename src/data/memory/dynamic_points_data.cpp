/*
 * Turns one list of points into records according to the layer type, which is looked up at each
 * call, so changing it regroups the points already added.
 */
#include "data/memory/dynamic_points_data.h"

#include <algorithm>
#include <array>

#include "geometry/shape_record.h"

namespace orvane {

void CDynamicPointsData::AddPoint(DPoint point, std::string label, std::string tag) {
  Add(point, MakeRef<CMemoryRecord>(GetItemCount(), std::move(label), std::move(tag)));
}

// Five points make five point records, four segments or one polygon. An empty list makes none, as
// `max` keeps the segment count from becoming -1.
int CDynamicPointsData::GetRecordCount() const {
  if (layer_type == mcLineLayer) return std::max(GetItemCount() - 1, 0);
  return layer_type == mcPolygonLayer ? std::min(GetItemCount(), 1) : GetItemCount();
}

bool CDynamicPointsData::ReadShape(int index, CShapeRecord& shape) {
  shape.Reset(GetShapeType());
  if (layer_type == mcPolygonLayer) {
    shape.AddPart(ClosedRing());
  } else if (layer_type == mcLineLayer) {
    // The next point exists for every valid index, since there is one segment fewer than there are
    // points.
    shape.AddPart(std::array{GeometryAt(index), GeometryAt(index + 1)});
  } else {
    shape.AddPart(std::array{GeometryAt(index)});
  }
  return true;
}

std::optional<DRect> CDynamicPointsData::GetRecordExtent(int index) {
  if (layer_type == mcPolygonLayer) return GetExtent();
  DRect extent = ExtentOf(GeometryAt(index));
  if (layer_type == mcLineLayer) extent.AddPoint(GeometryAt(index + 1));
  return extent;
}

std::vector<DPoint> CDynamicPointsData::ClosedRing() const {
  std::vector<DPoint> ring;
  for (int index = 0; index < GetItemCount(); ++index) ring.push_back(GeometryAt(index));
  // Needs at least one point, which holds as an empty list has no polygon record. Points A, B, C
  // become A, B, C, A, while a list that already ends at A stays as it is.
  if (ring.back() != ring.front()) ring.push_back(ring.front());
  return ring;
}

}  // namespace orvane
