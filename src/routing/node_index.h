#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "routing/road_edge.h"

namespace orvane {

/// Numbers the points at which roads end, by x and then by y. Only equal points are one node.
class CNodeIndex {
 public:
  explicit CNodeIndex(std::vector<DPoint> points) : points_(std::move(points)) {
    std::ranges::sort(points_, Precedes);
    points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  }

  /// Of one of the points.
  NodeNumber Find(DPoint point) const {
    return static_cast<NodeNumber>(std::ranges::lower_bound(points_, point, Precedes) -
                                   points_.begin());
  }

 private:
  static bool Precedes(DPoint a, DPoint b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }

  std::vector<DPoint> points_;
};

}  // namespace orvane
