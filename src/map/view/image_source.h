#pragma once

#include "platform/com/unknown.h"

namespace orvane {

struct CDrawTarget;

inline constexpr IID IID_IImageSource = Guid("{46374B6E-2FCA-4ADD-9EF1-9A8AA59B1814}");

/// The private interface through which a map or a legend is drawn into another map.
struct IImageSource : IUnknown {
  static constexpr IID kIid = IID_IImageSource;

  /// Draws with the top left corner at (x, y). What cannot be drawn is left out: nothing is thrown.
  virtual void DrawTo(const CDrawTarget& target, LONG x, LONG y) = 0;
};

}  // namespace orvane
