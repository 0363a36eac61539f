/*
 * Answers the label manager's questions about one label with the values given at construction.
 */
#pragma once

#include "geometry/device_shape.h"
#include "labels/label_info.h"

namespace orvane {

/// One label for the label manager, on a shape that outlives it.
class CLabelItem final : public CLabelInfo {
 public:
  CLabelItem(int key, const CDeviceShape& shape, SIZE size, POINT offset, bool forced = false,
             LabelMode mode = LabelMode::kText)
      : key_(key), shape_(shape), size_(size), offset_(offset), forced_(forced), mode_(mode) {}

  // In `CDrawContext` this is the index of the label's record, by which its place is found when
  // the layer closes.
  int GetLabelKey() const override { return key_; }
  const CDeviceShape& GetLabelShape() const override { return shape_; }
  bool IsLabelForced() const override { return forced_; }
  SIZE GetLabelSize() const override { return size_; }
  POINT GetLabelOffset() const override { return offset_; }
  LabelMode GetLabelMode() const override { return mode_; }

 private:
  int key_;
  // Not copied, so the shape must stay in place for as long as the item is used.
  const CDeviceShape& shape_;
  SIZE size_;
  POINT offset_;
  bool forced_;
  LabelMode mode_;
};

}  // namespace orvane
