#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "geometry/dpoint.h"
#include "platform/system/types.h"

namespace orvane {

/// A line of pixels with the distance along it of each of its points. Segment k runs from point k
/// to point k + 1.
class CMeasuredLine {
 public:
  /// `points`, two or more, must outlive their use here.
  void Measure(std::span<const POINT> points);

  std::size_t SegmentCount() const { return points_.size() - 1; }
  DPoint Vertex(std::size_t index) const {
    return {static_cast<double>(points_[index].x), static_cast<double>(points_[index].y)};
  }

  double Length() const { return distances_.back(); }
  double DistanceTo(std::size_t vertex) const { return distances_[vertex]; }
  double SegmentLength(std::size_t segment) const {
    return distances_[segment + 1] - distances_[segment];
  }

  /// The last segment that starts at or before `distance`.
  std::size_t SegmentAt(double distance) const;

  /// The point at `distance` from the line's start.
  DPoint PointAt(double distance) const;

  /// The centre of gravity of the stretch that begins at `start` and is `length` long.
  DPoint CentreOf(double start, double length) const;

 private:
  std::span<const POINT> points_;
  std::vector<double> distances_;
};

}  // namespace orvane
