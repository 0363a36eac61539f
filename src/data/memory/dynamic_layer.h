/*
 * Declares the object through which a script fills a layer with geometry objects. The list and the
 * layer type live in the source that the base class owns, so they remain when the source outlives
 * this object.
 */
#pragma once

#include "data/memory/dynamic_layer_data.h"
#include "data/memory/layer_source_object.h"
#include "typelib/dynamic_layer.h"

namespace orvane {

class CDynamicLayer final
    : public CLayerSourceObject<CDynamicLayerData, kDynamicLayerClass, IDynamicLayer> {
 public:
  HRESULT AddShape(IDispatch* shape, BSTR label, VARIANT tag, LONG* index) override;
  HRESULT get_Count(LONG* count) override { return Return(count, source().GetItemCount()); }
  HRESULT Clear() override;
  HRESULT get_LayerType(LayerType* type) override { return Return(type, source().layer_type); }
  HRESULT put_LayerType(LayerType type) override;
  HRESULT Export(BSTR filename, VARIANT_BOOL* result) override;
};

}  // namespace orvane
