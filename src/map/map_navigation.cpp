// The members of `CMap` that move its view and measure in it.

#include "coordsys/coord_system.h"
#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "geometry/units.h"
#include "map/map.h"

namespace orvane {
namespace {

DRect ReadNormalized(IRectangle& rectangle) {
  // A script may give the corners in either order: left 10 and right 2 become 2 and 10.
  DRect rect = ReadRectangle(rectangle);
  rect.Normalize();
  return rect;
}

}  // namespace

DRect CMap::ComputeFullExtent() const {
  // An extent set by the script wins over layers and drawings alike.
  if (!full_extent_override_.IsEmpty()) return full_extent_override_;
  DRect full;
  const auto include = [&](const DRect& extent) {
    // A transformation can yield sides that are not finite, and one such extent would spoil the
    // union.
    if (extent.IsFinite()) full.Union(extent);
  };
  CCoordSystemData* map_system = CoordSystemFromInterface(coord_system_.get());
  for (const auto& layer : layers_) {
    const DRect extent = layer->data().GetExtent();
    if (extent.IsEmpty()) continue;
    include(TransformRectBetween(layer->data().GetCoordSystem(), map_system, extent));
  }
  include(drawings_.GetExtent());
  return full;
}

/// Also shows all of it.
void CMap::UpdateFullExtent() { view_.SetDeviceRect(device_rect_, ComputeFullExtent()); }

/// After a layer's coordinate system has changed. A map with a system of its own keeps its view.
void CMap::ZoomToFullExtent() {
  // Noted first, because ZoomFull replaces the view as well as the full extent.
  const DRect before = view_.GetViewExtent();
  ZoomFull();
  if (coord_system_) view_.SetViewExtent(before);
}

/// The full extent, for a map that has shown nothing yet.
const DRect& CMap::ViewExtent() {
  // Through ZoomFull this also marks the view as chosen, so merely reading the extent can keep
  // later layers from changing it.
  if (view_.GetViewExtent().IsEmpty()) ZoomFull();
  return view_.GetViewExtent();
}

HRESULT CMap::get_Extent(IRectangle** extent) {
  return ReturnMade(extent, [&] { return MakeRef<CRectangle>(ViewExtent()); });
}

HRESULT CMap::putref_Extent(IRectangle* extent) {
  if (!extent) return E_POINTER;
  view_.SetViewExtent(ReadNormalized(*extent));
  return Assign(extent_set_, true);
}

HRESULT CMap::get_FullExtent(IRectangle** extent) {
  return ReturnMade(extent, [&] { return MakeRef<CRectangle>(ComputeFullExtent()); });
}

HRESULT CMap::putref_FullExtent(IRectangle* extent) {
  // Null returns to the computed extent, which takes effect at the next update; the view does not
  // move now.
  if (!extent) return Assign(full_extent_override_, {});
  // A rectangle with a side that is not finite is ignored, yet the call succeeds.
  if (const DRect full = ReadNormalized(*extent); full.IsFinite()) {
    full_extent_override_ = full;
    UpdateFullExtent();
  }
  return S_OK;
}

HRESULT CMap::Resize(LONG& side, LONG pixels) {
  // Sizes below 1 are ignored without an error, so the device rectangle never becomes empty.
  if (pixels < 1) return S_OK;
  side = pixels;
  view_.Resize(device_rect_);
  return S_OK;
}

HRESULT CMap::MoveView(void (CMapView::*move)(DPoint), IPoint* center) {
  if (!center) return E_POINTER;
  (view_.*move)(ReadPoint(*center));
  return Assign(extent_set_, true);
}

HRESULT CMap::ZoomFull() {
  // Set outside the Guard, so it holds even when the update fails.
  extent_set_ = true;
  return Guard(S_OK, [&] { UpdateFullExtent(); });
}

HRESULT CMap::ZoomScale(IPoint* center, double scale) {
  if (!center) return E_POINTER;
  view_.ZoomScale(ReadPoint(*center), scale);
  return S_OK;
}

HRESULT CMap::put_MapScale(double scale) {
  view_.SetMapScale(scale);
  return S_OK;
}

/// A coordinate system's unit overrules any other.
MeasureUnit CMap::UnitOr(MeasureUnit unit) const {
  const CCoordSystemData* system = CoordSystemFromInterface(coord_system_.get());
  return system ? system->GetUnit() : unit;
}

HRESULT CMap::put_MapUnit(MeasureUnit unit) {
  // With a coordinate system the argument has no effect, as UnitOr returns the system's unit.
  view_.SetMapUnit(UnitOr(unit));
  return S_OK;
}

HRESULT CMap::putref_CoordinateSystem(ICoordSystem* system) {
  coord_system_ = system;
  if (!system) return S_OK;
  // Handing the view its own unit is not idle: UnitOr swaps it for the new system's.
  put_MapUnit(view_.GetMapUnit());
  // The layers' extents now come out in the new system, so the numbers of the old view no longer
  // fit them.
  return ZoomFull();
}

HRESULT CMap::ToMapPoint(LONG x, LONG y, IPoint** point) {
  return ReturnNew<CPoint>(point, view_.DevicePointToMap({x, y}));
}

HRESULT CMap::FromMapPoint(IPoint* point, VARIANT* x, VARIANT* y) {
  if (!point || !x || !y) return E_POINTER;
  // The pixel may lie outside the image; Saturate then keeps a far one within what a LONG can
  // hold.
  const DPoint pixel = view_.transform().Apply(ReadPoint(*point));
  Variant(Saturate(pixel.x)).MoveTo(x);
  Variant(Saturate(pixel.y)).MoveTo(y);
  return S_OK;
}

HRESULT CMap::ToMapDistance(LONG pixels, double* distance) {
  return Return(distance, pixels * view_.GetPixelSize());
}

HRESULT CMap::MeasureDistance(IPoint* from, IPoint* to, double* distance) {
  if (!from || !to) return E_POINTER;
  const DPoint a = ReadPoint(*from), b = ReadPoint(*to);
  const double dx = b.x - a.x, dy = b.y - a.y;
  // With one difference zero the other is the distance, taken without squares that could overflow:
  // (3, 0) gives 3, while (3, 4) gives the root of 25, which is 5.
  const bool along_an_axis = dx == 0 || dy == 0;
  return Return(distance, along_an_axis ? std::abs(dx + dy) : std::sqrt(dx * dx + dy * dy));
}

HRESULT CMap::ConvertDegrees(IPoint* from, IPoint* to, double* miles) {
  if (!from || !to) return E_POINTER;
  return Return(miles, PointDistance(ReadPoint(*from), ReadPoint(*to), DistanceUnit::kMiles));
}

HRESULT CMap::CalculateScale(double map_width, MeasureUnit unit, LONG image_width, double* scale) {
  return Return(scale, view_.CalculateScale(map_width, unit, image_width));
}

HRESULT CMap::ConvertDistance(double distance, MeasureUnit from, MeasureUnit to, double* result) {
  return Return(result, view_.ConvertDistance(distance, from, to));
}

}  // namespace orvane
