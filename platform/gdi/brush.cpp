#include "platform/gdi/brush.h"

namespace orvane {
namespace {

constexpr bool IsOnHatch(HatchStyle style, int x, int y) {
  switch (style) {
    case HS_HORIZONTAL:
      return y == 3;
    case HS_VERTICAL:
      return x == 4;
    case HS_FDIAGONAL:
      return x == y;
    case HS_BDIAGONAL:
      return x + y == 7;
    case HS_CROSS:
      return IsOnHatch(HS_HORIZONTAL, x, y) || IsOnHatch(HS_VERTICAL, x, y);
    case HS_DIAGCROSS:
      return IsOnHatch(HS_FDIAGONAL, x, y) || IsOnHatch(HS_BDIAGONAL, x, y);
  }
  return false;
}

/// As in any pattern, bits of 1 are the background.
constexpr auto kHatches = [] {
  std::array<BrushPattern, HS_DIAGCROSS + 1> hatches{};
  for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (!IsOnHatch(static_cast<HatchStyle>(style), x, y)) hatches[style][y] |= 0x80 >> x;
      }
    }
  }
  return hatches;
}();

}  // namespace

Brush CreateHatchBrush(HatchStyle style, COLORREF color) {
  if (style > HS_DIAGCROSS) return GetStockObject(NULL_BRUSH);
  return {BS_HATCHED, color, kHatches[style]};
}

Brush GetStockObject(StockBrush brush) {
  switch (brush) {
    case LTGRAY_BRUSH:
      return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH:
      return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return CreateSolidBrush(RGB(64, 64, 64));
    case NULL_BRUSH:
      break;
  }
  return {BS_NULL};
}

}  // namespace orvane
