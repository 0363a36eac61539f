// The members of `CMap` that queue a script's drawings and make the image.

#include "coordsys/coord_system.h"
#include "map/callouts/draw_callouts.h"
#include "map/drawings/draw_user_drawings.h"
#include "map/layer_passes.h"
#include "map/map.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "platform/system/heap.h"
#include "platform/system/scope_exit.h"
#include "server/conversions.h"

namespace orvane {
namespace {

/// A map inside more maps than this is left out, which bounds the stack that a drawing needs.
constexpr int kDeepestNesting = 32;

// Counted per thread, since nested maps are drawn by calls on the same stack.
thread_local int maps_being_drawn = 0;

}  // namespace

/// A map without layers follows its drawings.
HRESULT CMap::Queue(bool has_arguments, const auto& add) {
  if (!has_arguments) return E_POINTER;
  return Guard(S_OK, [&] {
    // The drawing must be in the list first, as ComputeFullExtent includes the list's extent.
    if (add() && layers_.empty()) view_.SetViewExtent(ComputeFullExtent());
  });
}

HRESULT CMap::DrawPoint(double x, double y, ISymbol* symbol) {
  return Queue(symbol, [&] {
    return drawings_.AddPoint({x, y}, DrawerOf(symbol, mcPointShape), drawing_units_);
  });
}

HRESULT CMap::DrawLine(double x1, double y1, double x2, double y2, ISymbol* symbol) {
  return Queue(symbol, [&] {
    return drawings_.AddLine({x1, y1}, {x2, y2}, DrawerOf(symbol, mcLineShape), drawing_units_);
  });
}

HRESULT CMap::DrawRectangle(double left, double top, double right, double bottom, ISymbol* symbol) {
  return Queue(symbol, [&] {
    return drawings_.AddRectangle({left, top, right, bottom}, DrawerOf(symbol, mcPolygonShape),
                                  drawing_units_);
  });
}

HRESULT CMap::DrawEllipse(double left, double top, double right, double bottom, ISymbol* symbol) {
  return Queue(symbol, [&] {
    return drawings_.AddEllipse({left, top, right, bottom}, DrawerOf(symbol, mcPolygonShape),
                                drawing_units_);
  });
}

HRESULT CMap::DrawShape(IDispatch* shape, ISymbol* symbol) {
  const ComPtr<IGeometry> geometry = Query<IGeometry>(shape);
  // A missing argument is left to Queue and its E_POINTER; this error is for an object that is no
  // shape.
  if (shape && symbol && !geometry) return Error(kShapeRequired, E_INVALIDARG);
  return Queue(shape && symbol, [&] {
    return drawings_.AddShape(*geometry, DrawerOf(symbol, geometry->GetShapeType()),
                              drawing_units_);
  });
}

HRESULT CMap::DrawString(double x, double y, BSTR text, ICFont* font) {
  return Queue(font, [&] {
    return drawings_.AddString({x, y}, BSTRToCString(text), FontDataOf(font), drawing_units_);
  });
}

HRESULT CMap::DrawLabel(BSTR text, IDispatch* shape, ICFont* font) {
  return Queue(shape && font, [&] {
    // Unlike in DrawShape, an object that is no shape adds nothing here and still succeeds.
    const ComPtr<IGeometry> geometry = Query<IGeometry>(shape);
    return geometry &&
           drawings_.AddLabel(BSTRToCString(text), *geometry, FontDataOf(font), drawing_units_);
  });
}

HRESULT CMap::QueueImage(IUnknown* source, POINT corner) {
  if (!source) return E_POINTER;
  const ComPtr<IImageSource> image = Query<IImageSource>(source);
  // A map queued on itself is quietly dropped. A loop through other maps is not seen here but ends
  // in DrawIntoDC.
  return image == this ? S_OK : Guard(S_OK, [&] { drawings_.AddDrawable(image, corner); });
}

/// Draws on a new canvas, which `save` then encodes.
bool CMap::RenderImage(const auto& save) {
  KeepHeapWarm();
  // The flag is tested before Create, so that a nested request leaves alone the canvas being drawn
  // on.
  if (is_drawing_ || !image_.Create(device_rect_.right, device_rect_.bottom, back_color_)) {
    return false;
  }
  // Set up only once the canvas exists; it runs after save has returned, or when something throws.
  const ScopeExit release_surface([&] { image_.Destroy(); });
  SetBkMode(image_.GetDC(), TRANSPARENT);
  Draw(image_.GetDC());
  // Comes before save, so that the encoding finds it; at -1 the image keeps its own value.
  if (jpeg_resolution_ > 0) output().jpeg_resolution = jpeg_resolution_;
  return save();
}

HRESULT CMap::SaveImage(BSTR path, VARIANT_BOOL* result) {
  return ReturnSuccess(
      result, [&] { return RenderImage([&] { return image_.SaveToFile(BSTRToCString(path)); }); });
}

HRESULT CMap::get_Image(VARIANT* bytes) {
  if (!bytes) return E_POINTER;
  VariantClear(bytes);
  return Guard(E_FAIL, [&] {
    return RenderImage([&] { return ImageToVariant(image_, *bytes); }) ? S_OK : E_FAIL;
  });
}

void CMap::DrawIntoDC(const CDrawTarget& target, LONG x, LONG y, bool fill) {
  // Maps that contain each other would never end.
  if (is_drawing_ || maps_being_drawn > kDeepestNesting) return;
  Guard(S_OK, [&] {
    // Taken before the origin and clip region change, so that the target gets both back.
    const SavedDC saved(target.dc);
    OffsetViewportOrg(target.dc, x, y);
    // Follows the shift, because the clip rectangle is in shifted coordinates: a map of 400 by 300
    // at (10, 20) covers 10 to 410 and 20 to 320.
    IntersectClipRect(target.dc, device_rect_);
    if (fill) FillSolidRect(target.dc, device_rect_, back_color_);
    Draw(target.dc);
  });
}

void CMap::Draw(HDC dc) {
  is_drawing_ = true;
  ++maps_being_drawn;
  // Also runs when a layer throws; a flag left on would keep the map from being drawn again.
  const ScopeExit done([&] {
    is_drawing_ = false;
    --maps_being_drawn;
  });
  const CDrawParams params{.dc = dc,
                           .device_rect = device_rect_,
                           .view_extent = ViewExtent(),
                           .view = &view_,
                           .back_color = back_color_,
                           .coord_system = CoordSystemFromInterface(coord_system_.get())};
  // The order decides what covers what: layers, drawings in map units, callouts, then drawings in
  // pixels.
  CLayerPasses(layers_, params).Draw();
  DrawUserDrawings(params, drawings_, mcMapUnits);
  DrawCallouts(params, *callouts_);
  DrawUserDrawings(params, drawings_, mcPixels);
  // Reached only without an exception, so a failed drawing keeps its queue for the next attempt.
  drawings_.Clear();
}

}  // namespace orvane
