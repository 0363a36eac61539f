#pragma once

#include <array>
#include <span>

#include "platform/gdi/hdc.h"
#include "platform/system/types.h"

// Lines and areas, without anti-aliasing. Any coordinates are allowed: the cost follows the pixels
// touched. Each call answers false for a bad handle or too few points, and then draws nothing.

namespace orvane {

bool SetPixel(HDC dc, LONG x, LONG y, COLORREF color);

/// Uses and changes none of the context's colours and modes.
bool FillSolidRect(HDC dc, const RECT& rect, COLORREF color);

/// Joins two or more points with the pen. A one-pixel pen leaves out the last point.
bool Polyline(HDC dc, std::span<const POINT> points);

inline bool Line(HDC dc, POINT from, POINT to) { return Polyline(dc, std::array{from, to}); }

/// Closes a ring of two or more points, fills it with the brush by the alternate rule, then
/// outlines it with the pen.
bool Polygon(HDC dc, std::span<const POINT> points);

/// As `Polygon`, for rings that lie one after the other in `points`, with `counts` points each. A
/// ring of fewer than two points is passed over; counts that `points` cannot supply answer false.
bool PolyPolygon(HDC dc, std::span<const POINT> points, std::span<const LONG> counts);

/// Filled and outlined, without the right and bottom edges. The corners may come in any order.
bool Rectangle(HDC dc, const RECT& rect);
bool Ellipse(HDC dc, const RECT& rect);

}  // namespace orvane
