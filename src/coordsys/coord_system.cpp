/*
 * Carries script calls over to the shared CCoordSystemData: definitions go in by code, WKT or
 * file, and points and shapes come out transformed into this system. The transform methods treat
 * this object as the target and unwrap from_coord_system with CoordSystemFromInterface to get the
 * source. The arithmetic itself happens in TransformShapeBetween and TransformPointBetween.
 */
#include "coordsys/coord_system.h"

#include "geometry/point.h"
#include "geometry/shape.h"
#include "server/conversions.h"

namespace orvane {

HRESULT CCoordSystem::put_Code(CoordSystemCode code) {
  return Guard(S_OK, [&] { data_->SetFromCode(code); });
}

HRESULT CCoordSystem::IsGeographic(VARIANT_BOOL* result) {
  return Return(result, data_->IsGeographic());
}

HRESULT CCoordSystem::IsProjected(VARIANT_BOOL* result) {
  return Return(result, data_->IsProjected());
}

HRESULT CCoordSystem::TransformShape(ICoordSystem* from_coord_system, IDispatch* from_shape,
                                     ICShape** new_shape) {
  if (!from_shape || !new_shape) return E_POINTER;
  const auto geometry = Query<IGeometry>(from_shape);
  if (!geometry) return Error(kShapeRequired, E_INVALIDARG);
  return ReturnMade(new_shape, [&] {
    // A null or foreign from_coord_system gives a null source here, and then the shape comes back
    // as an unchanged copy instead of an error.
    const ComPtr<IGeometry> transformed =
        TransformShapeBetween(CoordSystemFromInterface(from_coord_system), data(), *geometry);
    auto shape = CreateShapeFromGeometry(*transformed);
    // TransformShapeBetween works its extent out without points at infinity, so that extent is
    // handed to the new shape explicitly.
    const DRect extent = transformed->Extent();
    shape->GetGeometry().SetExtent(&extent);
    return shape;
  });
}

HRESULT CCoordSystem::TransformPoint(ICoordSystem* from_coord_system, double x, double y,
                                     IPoint** new_point) {
  return ReturnMade(new_point, [&] {
    return MakeRef<CPoint>(
        TransformPointBetween(CoordSystemFromInterface(from_coord_system), data(), {x, y}));
  });
}

HRESULT CCoordSystem::SetWKT(BSTR wkt, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] { return data_->SetFromWkt(BSTRToCString(wkt)); });
}

HRESULT CCoordSystem::LoadFromFile(BSTR filename, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] { return data_->LoadFromFile(BSTRToCString(filename)); });
}

CCoordSystemData* CoordSystemFromInterface(ICoordSystem* object) {
  const auto system = QueryImplementation<CCoordSystem>(object);
  return system ? system->data() : nullptr;
}

}  // namespace orvane
