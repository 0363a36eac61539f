#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "geometry/dpoint.h"

namespace orvane {

/// A rectangle in map units, y growing upwards. One point is a rectangle; it is not empty.
/// Borders belong to it. A new one is empty.
struct DRect {
  double left = 1, top = 0, right = 0, bottom = 1;

  /// The smallest rectangle that covers the points; empty for none.
  static constexpr DRect Around(std::span<const DPoint> points) {
    if (points.empty()) return {};
    DRect extent{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const DPoint& point : points) {
      extent = {std::min(extent.left, point.x), std::max(extent.top, point.y),
                std::max(extent.right, point.x), std::min(extent.bottom, point.y)};
    }
    return extent;
  }

  friend constexpr bool operator==(const DRect&, const DRect&) = default;

  constexpr bool IsEmpty() const { return left > right || top < bottom; }
  bool IsFinite() const {
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
           std::isfinite(bottom);
  }
  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return top - bottom; }
  constexpr DPoint Center() const { return {(left + right) * 0.5, (top + bottom) * 0.5}; }

  constexpr bool ContainsPoint(DPoint p) const {
    return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
  }

  /// Every rectangle, even an empty one, contains an empty one.
  constexpr bool Contains(const DRect& other) const {
    return other.IsEmpty() || (left <= other.left && other.right <= right && other.top <= top &&
                               bottom <= other.bottom);
  }

  constexpr bool Intersects(DRect other) const {
    other.Intersect(*this);
    return !other.IsEmpty();
  }

  /// The corners, clockwise from the top left and back to it.
  constexpr std::array<DPoint, 5> ToRing() const {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
  }

  constexpr void SetEmpty() { *this = {}; }

  constexpr void Normalize() {
    if (left > right) std::swap(left, right);
    if (bottom > top) std::swap(top, bottom);
  }

  constexpr void AddPoint(DPoint p) { Union({p.x, p.y, p.x, p.y}); }

  constexpr void Union(const DRect& other) {
    if (other.IsEmpty()) return;
    *this = IsEmpty() ? other
                      : DRect{std::min(left, other.left), std::max(top, other.top),
                              std::max(right, other.right), std::min(bottom, other.bottom)};
  }

  constexpr void Intersect(const DRect& other) {
    *this = {std::max(left, other.left), std::min(top, other.top), std::min(right, other.right),
             std::max(bottom, other.bottom)};
  }

  constexpr void Inflate(double dx, double dy) {
    *this = {left - dx, top + dy, right + dx, bottom - dy};
  }

  constexpr void Offset(double dx, double dy) {
    *this = {left + dx, top + dy, right + dx, bottom + dy};
  }

  /// Moves each side by the factor times the whole width or height: outwards for a factor above 1,
  /// inwards for one below. So 2 gives five times the size, which scripts rely on.
  constexpr void ScaleAboutCenter(double factor) {
    if (factor > 1) Inflate(Width() * factor, Height() * factor);
    if (factor < 1) Inflate(-Width() * factor, -Height() * factor);
  }
};

}  // namespace orvane
