#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "geometry/device_shape.h"
#include "labels/label_manager.h"
#include "map/labeling/label_list.h"

namespace orvane {

/// The label space of one drawing of a map. Layer after layer hands it one label for each feature,
/// and gets back those that found a place. The labels of a layer keep off those of earlier layers,
/// and off the symbols of the labelled points that came before them.
///
/// For each layer: `SetDuplicateLabels` and `SetLabelStyle`; `BeginLayer`; `DrawFeatureLabel` for
/// each feature; then `FlushDeferredLabels`. A setting holds until it is set again.
class CDrawContext final : private CLabelLayerInfo {
 public:
  /// Labels are kept wholly inside `view`.
  explicit CDrawContext(const RECT& view) : manager_(view) {}

  /// Whether a layer may show the same text more than once. At first it may not.
  void SetDuplicateLabels(bool allow) { allow_duplicates_ = allow; }

  /// A `LabelStyle`. Whether short lines are labelled is read from it by `BeginLayer`.
  void SetLabelStyle(int style) { label_style_ = style; }

  /// See `CLabelInfo::GetLabelOffset`. A point's label takes its offset from its symbol instead.
  void SetLabelOffset(POINT offset) { offset_ = offset; }

  void SetLabelMode(LabelMode mode) { mode_ = mode; }

  /// `margin` is kept free around every label, and `batch_size` labels compete at a time. False
  /// while another layer is open, and for a batch size that the label manager cannot take.
  bool BeginLayer(ShapeType kind, int margin = 1, int batch_size = CLabelManager::kMaxBatchSize);

  /// Whether a label with this text would be turned away, so that it need not be measured.
  bool IsDuplicateLabel(std::string_view text) const;

  /// Enters a feature's label for a place; nothing is drawn yet. `shape` is not kept. `symbol_size`
  /// matters for points only, and `shield` may be null. False when the label is not considered: no
  /// layer is open, or it is empty or a duplicate.
  bool DrawFeatureLabel(const CDeviceShape& shape, std::string_view text, SIZE size,
                        CFontData& font, SIZE symbol_size = {}, CDrawer* shield = nullptr);

  /// Closes the layer and hands over its placed labels, in the order in which they came.
  CLabelList FlushDeferredLabels();

 private:
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  ShapeType GetShapeType() const override { return kind_; }
  int GetLabelMargin() const override { return margin_; }

  void StartBatchIfDue();
  void AvoidSymbol(const CDeviceShape& shape, SIZE symbol_size);
  bool Submit(const CDeviceShape& shape, SIZE size);
  bool SubmitAtCentroid(const CDeviceShape& polygon, SIZE size);
  void Append(LabelRecord record);

  CLabelManager manager_;
  bool allow_duplicates_ = false;
  int label_style_ = mcDefault;
  POINT offset_;
  LabelMode mode_ = LabelMode::kText;

  bool layer_open_ = false;
  ShapeType kind_ = mcPointShape;
  int margin_ = 0;
  int batch_size_ = 0;
  bool forced_ = false;
  /// A label's key is its index here. One that has no place yet has an empty rectangle.
  std::vector<LabelRecord> records_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> texts_;
  CDeviceShape centroid_box_;
};

}  // namespace orvane
