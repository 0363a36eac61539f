/*
 * Declares the object through which a script builds a layer from single points. Its methods work
 * on the source in the base class, where `get_Count` counts the points added, not the records they
 * form.
 */
#pragma once

#include "data/memory/dynamic_points_data.h"
#include "data/memory/layer_source_object.h"
#include "typelib/dynamic_points.h"

namespace orvane {

class CDynamicPoints final
    : public CLayerSourceObject<CDynamicPointsData, kDynamicPointsClass, IDynamicPoints> {
 public:
  HRESULT get_Type(LayerType* type) override { return Return(type, source().layer_type); }
  HRESULT put_Type(LayerType type) override;
  HRESULT get_Count(LONG* count) override { return Return(count, source().GetItemCount()); }
  HRESULT AddPoint(double x, double y, BSTR label, BSTR tag) override;
  HRESULT Clear() override;
  HRESULT Export(BSTR filename, VARIANT_BOOL* result) override;
};

}  // namespace orvane
