/*
 * Opens the layer of roads and answers for single roads in it. Searches by place make a cursor of
 * their own, while reading by index moves the one cursor that was opened over all records.
 */
#include "routing/road_map.h"

#include "data/builtin_formats.h"
#include "geometry/distances.h"
#include "geometry/search_circle.h"
#include "server/conversions.h"

namespace orvane {

CRoadMap::CRoadMap(std::string_view path) : layer_(Require(OpenBuiltinDataSource(path))) {
  Require(layer_->GetShapeType() == mcLineShape);
  cursor_ = Require(layer_->SearchAll());
}

std::optional<LONG> CRoadMap::FindNearestRoad(DPoint point, double radius) const {
  const CSearchCircle circle(point, radius);
  const ComPtr<CRecordCursor> found = layer_->SearchShape(&circle, mcIntersect, nullptr);
  std::optional<LONG> nearest;
  double smallest = 0;
  // A search that gives no cursor counts as one that found nothing.
  for (bool more = found && found->MoveFirst(); more; more = found->MoveNext()) {
    const double distance = DistanceToShape(point, *Require(found->GetShape()));
    // A negative distance is passed over, and the strict comparison keeps the first of equally
    // near roads.
    if (distance >= 0 && (!nearest || distance < smallest)) {
      nearest = VariantToLong(*Require(found->GetFeatureID()));
      smallest = distance;
    }
  }
  return nearest;
}

CRecordCursor& CRoadMap::CursorOn(LONG road) {
  // The cursor is shared, so the reference stays on this road only until the next call.
  Require(cursor_->MoveTo(Variant(road)));
  return *cursor_;
}

}  // namespace orvane
