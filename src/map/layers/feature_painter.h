#pragma once

#include <optional>
#include <string>

#include "coordsys/coord_transform.h"
#include "geometry/point_set_geometry.h"
#include "map/drawers/draw_list.h"
#include "map/layers/feature_layer_data.h"
#include "map/layers/record_style_source.h"
#include "map/view/shape_painter.h"

namespace orvane {

/// One pass over the records of a layer: each is styled, reprojected, drawn and entered for a
/// label.
///
/// This is the loop in which a map spends its time, so nothing in it allocates once the buffers
/// have grown, attributes are read only when a label or the renderer needs them, and pens and
/// fonts are switched only when the style changes.
class CFeaturePainter {
 public:
  /// `search_rect` is the view in the layer's coordinates. Without `labels` none are collected.
  CFeaturePainter(CFeatureLayerData& layer, const CDrawParams& params, const DRect& search_rect,
                  CDrawContext* labels);

  void Draw(CRecordCursor& cursor);

 private:
  void DrawRecord(CRecordCursor& cursor);
  void UseStyle(CRecord* record);
  const IGeometry* InMapCoordinates(const IGeometry& shape);
  void AddLabel(const CDeviceShape& shape, CRecord& record);
  POINT LabelOffset(SIZE text) const;

  CFeatureLayerData& layer_;
  CRecordStyleSource& styles_;
  CDrawContext* labels_;
  const DRect search_rect_;
  const bool draw_features_;
  const bool style_varies_;
  const std::optional<CCoordTransform> to_map_;

  const CDrawTarget target_;
  CShapePainter painter_;
  CDrawList later_passes_;
  CRecordStyle style_;
  CActiveDrawer drawer_{target_};
  CActiveFont font_{target_};

  std::string text_;
  std::vector<DPoint> part_;
  CPointSetGeometry reprojected_{mcPointShape};
};

}  // namespace orvane
