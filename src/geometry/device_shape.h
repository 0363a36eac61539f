#pragma once

#include <span>
#include <vector>

#include "geometry/geometry.h"
#include "platform/system/types.h"

namespace orvane {

/// The two kinds of shape that are drawn but never stored. An ellipse is two opposite corners of
/// its box; a rectangle is the box around its points.
inline constexpr ShapeType kEllipseShape{8};
inline constexpr ShapeType kRectangleShape{9};

/// One feature's geometry in device pixels. It is reset and refilled for feature after feature and
/// keeps its storage; a copy is independent.
class CDeviceShape {
 public:
  /// Leaves no parts and empty bounds.
  void Reset(ShapeType kind = kNullShape) {
    kind_ = kind;
    bounds_ = {};
    points_.clear();
    starts_.clear();
    counts_.clear();
  }

  void SetBounds(const RECT& bounds) { bounds_ = bounds; }

  void AddPart(std::span<const POINT> points) {
    starts_.push_back(points_.size());
    counts_.push_back(static_cast<LONG>(points.size()));
    points_.insert(points_.end(), points.begin(), points.end());
  }

  ShapeType GetKind() const { return kind_; }
  const RECT& GetBounds() const { return bounds_; }
  std::size_t GetPartCount() const { return counts_.size(); }

  /// The points of a part that exists.
  std::span<const POINT> GetPartPoints(std::size_t part) const {
    return GetPointData().subspan(starts_[part], counts_[part]);
  }

  /// The points of all parts in order, and the number in each: what a poly-polygon is drawn from.
  std::span<const POINT> GetPointData() const { return points_; }
  std::span<const LONG> GetPartCounts() const { return counts_; }

  /// The centre of the bounds, halves truncated towards zero.
  POINT GetCenter() const;

  /// The centre of the area that the parts enclose as closed rings, less their holes.
  /// (0, 0) when they enclose none.
  POINT GetCentroid() const;

 private:
  ShapeType kind_ = kNullShape;
  RECT bounds_;
  std::vector<POINT> points_;
  std::vector<std::size_t> starts_;
  std::vector<LONG> counts_;
};

}  // namespace orvane
