/*
 * Manages the map's layers and the settings of its output. Index 0 is the top layer, and get_Layer
 * and IsLayerVisible go through FindLayer, which takes an index or a name. Adding a layer
 * recomputes the full extent, while removing or moving one leaves the view as it is.
 */
#include "map/map.h"

#include "map/layers/open_layer.h"
#include "platform/system/code_page.h"
#include "server/conversions.h"

namespace orvane {
namespace {

/// The numbers that `SetProp` knows.
enum MapProperty : LONG { kSmallestPixelSize = 1, kJpegResolution = 2, kScaleDpi = 3 };

}  // namespace

HRESULT CMap::AddLayer(VARIANT source, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] {
    layers_.insert(layers_.begin(), OpenLayer(source, site_));
    // UpdateFullExtent also shows the whole extent, so a view that the script has chosen is noted
    // first and put back. The first layer is shown in full regardless.
    const DRect before = view_.GetViewExtent();
    UpdateFullExtent();
    if (layers_.size() > 1 && extent_set_) view_.SetViewExtent(before);
    return true;
  });
}

HRESULT CMap::FindLayer(const VARIANT& name_or_index, ComPtr<CLayer>& layer) const {
  if (const std::optional<LONG> index = VariantToLong(name_or_index)) {
    if (!IsValidIndex(*index, layers_)) return Error(kInvalidLayerNumber, E_INVALIDARG);
    return Assign(layer, layers_[*index]);
  }
  return Guard(E_INVALIDARG, [&] {
    const std::string name = VariantToCString(name_or_index);
    // Names may repeat; the search runs from the top, so the uppermost match wins.
    for (const auto& candidate : layers_) {
      if (AnsiEqualsIgnoringCase(candidate->name(), name)) return Assign(layer, candidate);
    }
    return Error(kInvalidLayerName, E_INVALIDARG);
  });
}

HRESULT CMap::get_Layer(VARIANT name_or_index, ICLayer** layer) {
  if (!layer) return E_POINTER;
  ComPtr<CLayer> found;
  const HRESULT result = FindLayer(name_or_index, found);
  // Runs after a failure too, so that the script then receives null.
  Return(layer, found);
  return result;
}

HRESULT CMap::IsLayerVisible(VARIANT name_or_index, VARIANT_BOOL* visible) {
  if (!visible) return E_POINTER;
  ComPtr<CLayer> layer;
  const HRESULT result = FindLayer(name_or_index, layer);
  Return(visible, layer && layer->IsVisibleAtScale(view_.GetMapScale()));
  return result;
}

HRESULT CMap::RemoveLayer(LONG index) {
  if (!IsValidIndex(index, layers_)) return Error(kInvalidLayerNumber, E_INVALIDARG);
  layers_.erase(layers_.begin() + index);
  return S_OK;
}

HRESULT CMap::MoveLayer(LONG from, LONG to) {
  if (!IsValidIndex(from, layers_) || !IsValidIndex(to, layers_)) {
    return Error(kInvalidLayerNumber, E_INVALIDARG);
  }
  const LONG step = from < to ? 1 : -1;
  // Swapping neighbours keeps the order of the rest: moving 0 to 2 turns A, B, C into B, C, A.
  for (; from != to; from += step) std::swap(layers_[from], layers_[from + step]);
  return S_OK;
}

HRESULT CMap::put_ImageFormat(ImageFormat format) {
  return AssignInRange(output().format, format, mcBMP, mcGIF);
}

HRESULT CMap::put_JPEGCompression(LONG quality) {
  return AssignInRange(output().jpeg_quality, quality, 0, 100);
}

HRESULT CMap::SetProp(LONG property, double value) {
  // An unknown number is ignored and still succeeds.
  if (property == kSmallestPixelSize) view_.SetSmallestPixelSize(value);
  if (property == kJpegResolution) jpeg_resolution_ = Saturate(value);
  if (property == kScaleDpi) view_.SetDpi(Saturate(value));
  return S_OK;
}

HRESULT CMap::Dispose() {
  // The list is emptied before any layer closes, and each has its own Guard, so one failure does
  // not keep the others open.
  for (const auto& layer : std::exchange(layers_, {})) Guard(S_OK, [&] { layer->Close(); });
  callouts_->Clear();
  drawings_.Clear();
  return S_OK;
}

}  // namespace orvane
