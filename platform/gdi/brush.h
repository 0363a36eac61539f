#pragma once

#include <array>
#include <memory>
#include <utility>

#include "platform/gdi/bitmap.h"
#include "platform/system/types.h"

namespace orvane {

enum BrushStyle { BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN, BS_DIBPATTERN };

enum HatchStyle { HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS };

enum StockBrush { LTGRAY_BRUSH = 1, GRAY_BRUSH, DKGRAY_BRUSH, NULL_BRUSH = 5 };

/// 8 x 8 bits, the top row first, the leftmost pixel in the most significant bit.
using BrushPattern = std::array<BYTE, 8>;

/// What areas are filled with: a value, made by one of the functions below. Hatches, patterns and
/// tiles repeat from the top left of the surface, wherever the viewport origin is.
struct Brush {
  BrushStyle style = BS_SOLID;
  COLORREF color = RGB(255, 255, 255);
  BrushPattern pattern{};
  std::shared_ptr<const Bitmap> tile;
};

inline Brush CreateSolidBrush(COLORREF color) { return {BS_SOLID, color}; }

/// Between its lines a hatch shows the background colour, or nothing in `TRANSPARENT` mode.
Brush CreateHatchBrush(HatchStyle style, COLORREF color);

/// Bits of 0 take the context's text colour and bits of 1 its background colour, in either
/// background mode.
inline Brush CreatePatternBrush(BrushPattern pattern) { return {BS_PATTERN, 0, pattern}; }

/// Without a tile the brush paints nothing.
inline Brush CreateDIBPatternBrush(std::shared_ptr<const Bitmap> tile) {
  return {BS_DIBPATTERN, 0, {}, std::move(tile)};
}

Brush GetStockObject(StockBrush brush);

}  // namespace orvane
