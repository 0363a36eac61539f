#pragma once

#include "labels/along_line_label_generator.h"
#include "labels/label_info.h"
#include "labels/label_raster.h"
#include "labels/label_registry.h"
#include "labels/label_resolver.h"
#include "labels/line_label_generator.h"
#include "labels/point_label_generator.h"

namespace orvane {

/// Places the labels of one drawing of a map, so that none overlaps another.
///
/// Each label gets up to eight candidate places, by the kind of its layer: around a point, along a
/// line or inside a polygon. Those that lie wholly in the view go to the resolver, which chooses
/// among them a batch at a time. Obstacles and placed labels stay in the way of all later batches
/// and layers.
///
/// For each layer: `BeginLayer`; for each batch `BeginBatch`, `AddObstacle` and `AddFeatureLabel`
/// in any order, and `SolveBatch`; then `EndLayer`.
class CLabelManager {
 public:
  static constexpr int kMaxBatchSize = CLabelResolver::kMaxLabels;

  /// Nothing is placed in a view that is empty, or larger than any canvas.
  explicit CLabelManager(const RECT& view);

  /// Keeps the labels that are added from now on off `rect`.
  void AddObstacle(const RECT& rect) { resolver_.AddObstacle(rect); }

  void BeginLayer(const CLabelLayerInfo& layer);

  /// False when `max_labels` is above `kMaxBatchSize`.
  bool BeginBatch(int max_labels) { return resolver_.Reset(max_labels); }

  /// True when the label joins the batch, where it may yet lose its place to others.
  bool AddFeatureLabel(const CLabelInfo& label);

  void SolveBatch();

  /// Hands over the places of the layer's labels.
  CLabelRegistry EndLayer();

 private:
  CLabelCandidates MakeCandidates(const CLabelInfo& label);
  CLabelCandidates MakePointCandidates(const CLabelInfo& label) const;
  CLabelCandidates MakeLineCandidates(const CLabelInfo& label);
  CLabelCandidates MakePolygonCandidates(const CLabelInfo& label);
  void CollectCandidates(const CLabelCandidates& proposed, CLabelCandidates& collected) const;

  RECT view_;
  ShapeType layer_kind_ = mcPointShape;
  CLabelRegistry registry_;
  CLabelResolver resolver_;
  CPointLabelGenerator point_generator_;
  CAlongLineLabelGenerator along_line_generator_;
  CLineLabelGenerator mid_piece_generator_;
  CLabelRaster raster_;
};

}  // namespace orvane
