#pragma once

#include <array>

#include "platform/system/types.h"

namespace orvane {

/// The figure of a callout, in pixels: a box around the text, with a tail to the anchor.
class CBalloon {
 public:
  /// The size of the box around a text.
  static SIZE BoxSize(SIZE text);

  /// The box with its top left corner at `corner`.
  CBalloon(POINT anchor, SIZE text, POINT corner);

  /// Where a callout prefers its box: `indent` away from the anchor, above and to the right of it
  /// as far as the canvas has room.
  static CBalloon Preferred(POINT anchor, SIZE text, POINT indent, SIZE canvas);

  /// Whether the anchor lies between the top and the bottom of the box, both included. The tail
  /// then leaves the side that faces the anchor, where the anchor lies beside the box.
  bool IsLevelWithAnchor() const { return box_.top <= anchor_.y && anchor_.y <= box_.bottom; }

  const RECT& box() const { return box_; }
  RECT TextRect() const;

  /// The box and its tail, clockwise. The tail leaves the top or the bottom side, near the corner
  /// closer to the anchor, or else the left or right side.
  std::array<POINT, 7> Outline() const;

 private:
  POINT anchor_;
  RECT box_;
};

}  // namespace orvane
