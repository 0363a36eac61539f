#pragma once

#include "map/view/map_view.h"

namespace orvane {

class CCoordSystemData;
struct CRecordStyleSource;

/// What one drawing of a map tells its layers, scripted drawings and callouts. It owns nothing.
struct CDrawParams {
  HDC dc{};  ///< The canvas, or the copy of it on which a half-transparent layer is drawn.
  RECT device_rect;
  DRect view_extent;
  const CMapView* view = nullptr;
  CRecordStyleSource* style_source = nullptr;  ///< That of the layer being drawn.
  bool draw_features = true;
  bool collect_labels = true;
  COLORREF back_color = 0;
  CCoordSystemData* coord_system = nullptr;  ///< The map's, when it has one.
};

}  // namespace orvane
