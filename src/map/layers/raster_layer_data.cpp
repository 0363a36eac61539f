/*
 * Lets a plug-in's raster serve as a layer's data by translating extents, drawing requests and
 * points. Closing drops the raster, so the methods here test for it first and then give a default
 * extent, draw nothing or answer -1.
 */
#include "map/layers/raster_layer_data.h"

#include "platform/gdi/dc_state.h"

namespace orvane {

DRect CRasterLayerData::GetExtent() const {
  double sides[4] = {};
  if (!raster_ || !raster_->GetExtent(sides)) return {};
  // The raster fills its array as top, left, right, bottom, whereas a DRect begins with left: {9,
  // 1, 5, 2} becomes {1, 9, 5, 2}.
  const auto [top, left, right, bottom] = sides;
  return {left, top, right, bottom};
}

void CRasterLayerData::Draw(const CDrawParams& params, CDrawContext&) {
  if (!raster_ || !params.draw_features || params.view_extent.IsEmpty()) return;
  const DRect& view = params.view_extent;
  const DrawRequest request{.dc = params.dc,
                            .top = view.top,
                            .left = view.left,
                            .right = view.right,
                            .bottom = view.bottom,
                            .device_rect = params.device_rect,
                            .flag = false,
                            .back_color = params.back_color};
  const SavedDC saved(params.dc);  // What the plug-in selects must not reach the layers above.
  raster_->Draw(&request);
}

LONG CRasterLayerData::GetPixelValue(DPoint point) const {
  return raster_ ? raster_->GetPixelValue(point.x, point.y) : -1;
}

ComPtr<CLayerData> OpenPluginLayer(std::string_view path) {
  RasterHandle raster = CFormatPluginRegistry::Load().Open(path);
  return raster ? MakeRef<CRasterLayerData>(std::move(raster)) : nullptr;
}

}  // namespace orvane
