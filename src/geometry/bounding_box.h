#pragma once

#include "geometry/drect.h"

namespace orvane {

/// A box as shapefiles store it.
struct BoundingBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

constexpr DRect BoundingBoxToDRect(const BoundingBox& box) {
  return {box.xmin, box.ymax, box.xmax, box.ymin};
}

constexpr BoundingBox DRectToBoundingBox(const DRect& rect) {
  return {rect.left, rect.bottom, rect.right, rect.top};
}

}  // namespace orvane
