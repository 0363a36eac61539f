#pragma once

#include <array>
#include <optional>

#include "platform/system/types.h"

namespace orvane {

/// The figure of a callout, in pixels: a box around the text, with a tail to the anchor.
class CBalloon {
 public:
  /// The box has its top left corner at `placed`, unless it would be level with the anchor there,
  /// where no tail could leave it. Otherwise it stands `indent` away from the anchor: above and to
  /// the right, as far as the canvas has room.
  CBalloon(POINT anchor, SIZE text, POINT indent, SIZE canvas, std::optional<POINT> placed);

  const RECT& box() const { return box_; }
  RECT TextRect() const;

  /// The box and its tail, clockwise.
  std::array<POINT, 7> Outline() const;

 private:
  POINT anchor_;
  RECT box_;
};

}  // namespace orvane
