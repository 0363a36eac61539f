#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/system/saturate.h"
#include "platform/system/types.h"

// Arithmetic on pixel rectangles. None of it overflows: a side stops at the end of its range.

namespace orvane {

constexpr std::int64_t Width(const RECT& rect) { return std::int64_t{rect.right} - rect.left; }
constexpr std::int64_t Height(const RECT& rect) { return std::int64_t{rect.bottom} - rect.top; }

constexpr bool IsRectEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr bool PtInRect(const RECT& rect, POINT point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y &&
         point.y < rect.bottom;
}

/// The pixels that both cover; all zero when there are none.
[[nodiscard]] constexpr RECT IntersectRect(const RECT& a, const RECT& b) {
  const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
  return IsRectEmpty(common) ? RECT{} : common;
}

/// Whether `inner` has pixels, and `outer` covers them all.
constexpr bool ContainsRect(const RECT& outer, const RECT& inner) {
  return !IsRectEmpty(inner) && IntersectRect(outer, inner) == inner;
}

[[nodiscard]] constexpr POINT OffsetPoint(POINT point, std::int64_t dx, std::int64_t dy) {
  return {Saturate(point.x + dx), Saturate(point.y + dy)};
}

/// The rectangle of that size whose top left corner is `corner`.
[[nodiscard]] constexpr RECT RectAt(POINT corner, SIZE size) {
  const POINT end = OffsetPoint(corner, size.cx, size.cy);
  return {corner.x, corner.y, end.x, end.y};
}

/// Reaches `dx` and `dy` to either side of a point.
[[nodiscard]] constexpr RECT RectAround(POINT point, std::int64_t dx, std::int64_t dy) {
  return {Saturate(point.x - dx), Saturate(point.y - dy), Saturate(point.x + dx),
          Saturate(point.y + dy)};
}

[[nodiscard]] constexpr RECT OffsetRect(const RECT& rect, std::int64_t dx, std::int64_t dy) {
  return {Saturate(rect.left + dx), Saturate(rect.top + dy), Saturate(rect.right + dx),
          Saturate(rect.bottom + dy)};
}

[[nodiscard]] constexpr RECT InflateRect(const RECT& rect, std::int64_t dx, std::int64_t dy) {
  return {Saturate(rect.left - dx), Saturate(rect.top - dy), Saturate(rect.right + dx),
          Saturate(rect.bottom + dy)};
}

/// The same corners, with left <= right and top <= bottom.
[[nodiscard]] constexpr RECT NormalizeRect(const RECT& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
          std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

/// The least and the greatest of the points' coordinates; all zero for no points.
[[nodiscard]] constexpr RECT BoundsOf(std::span<const POINT> points) {
  RECT bounds = points.empty() ? RECT{} : RectAround(points.front(), 0, 0);
  for (const auto [x, y] : points) {
    bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
              std::max(bounds.bottom, y)};
  }
  return bounds;
}

}  // namespace orvane
