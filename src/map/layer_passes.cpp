/*
 * Draws the layers that show at the current scale, with all passes sharing one label space. Point
 * labels are placed first, in the given layer order; the layers are then drawn in reverse, so that
 * the first ends on top, and the labels still waiting come last.
 */
#include "map/layer_passes.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/system/scope_exit.h"

namespace orvane {

CLayerPasses::CLayerPasses(const CInterfaceArray<CLayer>& layers, const CDrawParams& params)
    : params_(params), labels_(params.view->MapToDevice(params.view_extent)) {
  const double scale = params.view->GetMapScale();
  for (const auto& layer : layers) {
    if (!layer->IsVisibleAtScale(scale)) continue;
    visible_.push_back(layer);
    held_.emplace_back(layer->data().GetDataSource());
  }
}

CLayerPasses::~CLayerPasses() {
  for (const auto& layer : visible_) layer->data().EndDraw();
}

void CLayerPasses::Draw() {
  for (const auto& layer : visible_) CollectPointLabels(*layer);
  // Reversed in place, so a second `Draw` would start from the wrong end.
  std::ranges::reverse(visible_);
  for (const auto& layer : visible_) DrawLayer(*layer);
  for (const auto& layer : visible_) layer->data().DrawLabels(params_.dc);
}

void CLayerPasses::CollectPointLabels(CLayer& layer) {
  if (!layer.data().GetShowLabels() || !IsPointType(layer.data().GetShapeType())) return;
  CDrawParams params = params_;
  params.draw_features = false;
  RunPass(layer, params);
}

void CLayerPasses::DrawLayer(CLayer& layer) {
  const double opacity = layer.opacity();
  // An opacity of 0 still runs the pass for its labels. If the overlay cannot be had, the layer is
  // drawn opaque.
  const bool blended = opacity > 0 && opacity < 1 && CopyCanvasToOverlay();
  CDrawParams params = params_;
  params.draw_features = opacity > 0;
  params.collect_labels = !IsPointType(layer.data().GetShapeType());
  if (blended) params.dc = overlay_.GetDC();

  RunPass(layer, params);
  if (params.collect_labels && layer.draws_labels_immediately()) layer.data().DrawLabels(params.dc);
  if (blended) {
    // The overlay began as a copy of the canvas, so blending shows only where the layer drew. An
    // opacity of 0.5 gives 127.
    overlay_.AlphaBlendTo(params_.dc, params_.device_rect, static_cast<BYTE>(opacity * 255));
  }
}

void CLayerPasses::RunPass(CLayer& layer, CDrawParams params) {
  // Runs however the pass ends, also when drawing throws.
  const ScopeExit end_pass([&] { layer.ResetRendererCache(); });
  params.style_source = &layer.QueryRecordStyle();
  layer.data().Draw(params, labels_);
}

bool CLayerPasses::CopyCanvasToOverlay() {
  const RECT& rect = params_.device_rect;
  // One surface serves all blended layers; its size assumes that `device_rect` starts at 0, 0.
  if (!overlay_.HasSurface() && !overlay_.Create(rect.right, rect.bottom)) return false;
  SetBkMode(overlay_.GetDC(), TRANSPARENT);
  return BitBlt(overlay_.GetDC(), rect, params_.dc, {});
}

}  // namespace orvane
