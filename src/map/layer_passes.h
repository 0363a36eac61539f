#pragma once

#include <deque>
#include <vector>

#include "image/map_image.h"
#include "map/layers/layer.h"

namespace orvane {

/// Draws the layers of a map, and their labels.
///
/// The labels of points are placed first, from the top layer down, since a point's name has few
/// places to go. Then the layers are drawn from the bottom up, and the lines and polygons among
/// them place their labels in the room that is left. All labels go on last, so that no layer covers
/// one, unless their layer asks for them at once. Each layer's files are held from the first pass
/// to the last, so that all of them read one version, whatever is written meanwhile.
class CLayerPasses {
 public:
  /// `layers` has the top one first.
  CLayerPasses(const CInterfaceArray<CLayer>& layers, const CDrawParams& params);
  CLayerPasses(const CLayerPasses&) = delete;
  CLayerPasses& operator=(const CLayerPasses&) = delete;

  /// Ends the drawing for every layer, also after a failure.
  ~CLayerPasses();

  /// Throws when a layer cannot be drawn.
  void Draw();

 private:
  void CollectPointLabels(CLayer& layer);
  void DrawLayer(CLayer& layer);
  void RunPass(CLayer& layer, CDrawParams params);
  bool CopyCanvasToOverlay();

  CInterfaceArray<CLayer> visible_;
  std::deque<CHeldFiles> held_;  ///< Each pass reads the files that the first read.
  const CDrawParams& params_;
  CDrawContext labels_;
  CMapImage overlay_;  ///< Half-transparent layers are drawn on it, and blended back.
};

}  // namespace orvane
