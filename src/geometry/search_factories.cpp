/*
 * Picks the search shape that suits a geometry's type, and finds the point for a point-in-polygon
 * search. Script objects are asked for the interfaces they offer, and one that offers none of
 * those wanted is refused. A geometry passes `IsSearchable` before a shape is built from it.
 */
#include "geometry/search_factories.h"

#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "geometry/search_lines.h"
#include "geometry/search_point.h"
#include "geometry/search_points.h"
#include "geometry/search_polygons.h"

namespace orvane {
namespace {

std::optional<DPoint> FirstPointOf(IDispatch* object) {
  if (const auto point = Query<IPoint>(object)) return ReadPoint(*point);
  if (const auto rectangle = Query<IRectangle>(object)) {
    const DRect rect = ReadRectangle(*rectangle);
    return DPoint{rect.left, rect.top};
  }
  const auto geometry = Query<IGeometry>(object);
  DPoint first;
  if (geometry && geometry->CopyPoints(0, &first, 1, nullptr)) return first;
  return std::nullopt;
}

}  // namespace

ComPtr<CSearchShape> CreateGeometry(const IGeometry& geometry) {
  // The shapes take their first point as reference point without looking whether there is one, so
  // a geometry without points must stop here.
  if (!IsSearchable(geometry)) return nullptr;
  if (geometry.GetShapeType() == mcLineShape) return MakeRef<CSearchLines>(geometry);
  if (geometry.GetShapeType() == mcPolygonShape) return MakeRef<CSearchPolygons>(geometry);
  return MakeRef<CSearchPoints>(geometry);
}

HRESULT CreateSearchGeometry(IDispatch* object, CSearchShape** shape) {
  const auto geometry = Query<IGeometry>(object);
  return geometry ? ReturnMade(shape, [&] { return CreateGeometry(*geometry); }) : E_INVALIDARG;
}

HRESULT CreateSearchPoint(IDispatch* object, CSearchShape** shape) {
  const std::optional<DPoint> point = FirstPointOf(object);
  return point ? ReturnNew<CSearchPoint>(shape, *point) : E_INVALIDARG;
}

}  // namespace orvane
