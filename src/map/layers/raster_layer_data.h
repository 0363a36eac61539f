#pragma once

#include "data/plugins/format_plugin_registry.h"
#include "map/layers/layer_data.h"

namespace orvane {

/// A layer that a format plug-in draws.
class CRasterLayerData final : public CLayerData {
 public:
  explicit CRasterLayerData(RasterHandle raster) : raster_(std::move(raster)) {}

  ShapeType GetShapeType() const override { return kImageShape; }
  DRect GetExtent() const override;
  void Draw(const CDrawParams& params, CDrawContext& context) override;
  LONG GetPixelValue(DPoint point) const override;
  void Close() override { raster_.reset(); }

 private:
  RasterHandle raster_;  ///< Null once closed.
};

/// Null when no plug-in takes the file.
ComPtr<CLayerData> OpenPluginLayer(std::string_view path);

}  // namespace orvane
