/*
 * Works out how far the rim of each visible row lies from the sides of the box; `At` turns these
 * insets into coordinates, so `Prepare` must come first.
 */
#include "platform/gdi/raster/ellipse_rows.h"

#include <algorithm>
#include <cmath>

#include "platform/system/rect.h"

namespace orvane {

void EllipseRows::Prepare(const RECT& box, LONG top, LONG bottom) {
  box_ = box;
  top_ = top;
  const Shape shape{Width(box), Height(box), std::int64_t{top} - box.top,
                    std::int64_t{bottom} - box.top};
  // Insets are relative to the box, so one that has only moved reuses them.
  if (shape == shape_) return;
  insets_.resize(bottom - top);
  shape_ = shape;

  // The rim of a row reaches in until it meets the rim of the narrower row beside it.
  std::int64_t above = InsetOfRow(shape, shape.first_row - 1);
  std::int64_t inset = InsetOfRow(shape, shape.first_row);
  for (std::int64_t row = shape.first_row; row < shape.end_row; ++row) {
    const std::int64_t below = InsetOfRow(shape, row + 1);
    // In a 5 by 5 box, row 0 has inset 1 and the row above it counts as 3, so `inner` is 3 and the
    // rim closes across the top.
    insets_[row - shape.first_row] = {inset, std::max({inset + 1, above, below})};
    above = inset;
    inset = below;
  }
}

std::int64_t EllipseRows::InsetOfRow(const Shape& shape, std::int64_t row) {
  if (row < 0 || row >= shape.height) return (shape.width + 1) / 2;
  const double radius_x = (shape.width - 1) / 2.0, radius_y = (shape.height - 1) / 2.0;
  const auto half_width_at = [&](double y) {
    // The early answer also avoids dividing by zero in a box one pixel high.
    return y <= 0 ? radius_x : radius_x * std::sqrt((radius_y - y) * (radius_y + y)) / radius_y;
  };
  const double y = std::abs(row - radius_y);
  const double reach = std::max(half_width_at(y - 0.5), half_width_at(y) + 0.5);
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(radius_x - reach)));
}

}  // namespace orvane
