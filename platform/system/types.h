#pragma once

#include <cstdint>

// Macros, because the C libraries that we call define the same two.
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

namespace orvane {

using BYTE = std::uint8_t;
using SHORT = std::int16_t;
using WORD = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using BOOL = std::int32_t;

/// A colour: red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) { return red | green << 8 | blue << 16; }
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>(color >> 8); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>(color >> 16); }

/// A pixel, y growing downwards.
struct POINT {
  LONG x = 0, y = 0;
  friend constexpr bool operator==(POINT, POINT) = default;
};

struct SIZE {
  LONG cx = 0, cy = 0;
  friend constexpr bool operator==(SIZE, SIZE) = default;
};

/// A rectangle of pixels without its right and bottom edges.
struct RECT {
  LONG left = 0, top = 0, right = 0, bottom = 0;
  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

}  // namespace orvane
