#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/memory_dc.h"

namespace orvane::test {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

/// A white surface in the `TRANSPARENT` background mode.
MemoryDC WhiteSurface(LONG width, LONG height);

/// Decodes with libpng; throws when that refuses the bytes.
Bitmap DecodePng(std::string_view bytes);

/// A picture as text, the top row first: `.` is white, `#` black, `r`, `g` and `b` are the
/// primaries, and `?` is any other colour.
using Sketch = std::vector<std::string>;
Sketch SketchOf(const Bitmap& picture);

int CountPixels(const Bitmap& picture, COLORREF color);

/// The smallest rectangle around one colour, or else around all but white; all zero for no pixels.
RECT PaintedBounds(const Bitmap& picture, std::optional<COLORREF> color = {});

}  // namespace orvane::test
