#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// The pixels of an ellipse, row by row. Its curve passes through the centres of the outermost
/// pixels of its box, and its rim is the pixels nearest to the curve, in each column where that
/// runs flat and in each row where it runs steep. Each row has a closed form, so only the visible
/// ones are worked out; and they are kept, since the next symbol is usually the same size.
class EllipseRows {
 public:
  /// The rim is from `left` to before `inner_left`, and from `inner_right` to before `right`.
  struct Row {
    LONG left, inner_left, inner_right, right;
  };

  /// Prepares the rows of `box` from `top` to before `bottom`, of which there is at least one.
  void Prepare(const RECT& box, LONG top, LONG bottom);

  Row At(LONG y) const {
    const Insets insets = insets_[y - top_];
    const auto inner_left = static_cast<LONG>(box_.left + insets.inner);
    const auto inner_right = static_cast<LONG>(box_.right - insets.inner);
    return {static_cast<LONG>(box_.left + insets.outer), inner_left,
            inner_right < inner_left ? inner_left : inner_right,
            static_cast<LONG>(box_.right - insets.outer)};
  }

 private:
  /// From the sides of the box.
  struct Insets {
    std::int64_t outer, inner;
  };

  /// What the insets depend on.
  struct Shape {
    std::int64_t width, height, first_row, end_row;
    friend bool operator==(const Shape&, const Shape&) = default;
  };

  static std::int64_t InsetOfRow(const Shape& shape, std::int64_t row);

  RECT box_;
  LONG top_ = 0;
  Shape shape_{};
  std::vector<Insets> insets_;
};

}  // namespace orvane
