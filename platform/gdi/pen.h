#pragma once

#include "platform/system/types.h"

namespace orvane {

enum PenStyle { PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL };

/// What lines and outlines are drawn with. A width below 2 is one pixel. A wider pen has round caps
/// and joins, and dashes that grow with its width.
struct Pen {
  PenStyle style = PS_SOLID;
  LONG width = 1;
  COLORREF color = 0;
};

inline constexpr Pen kNullPen{PS_NULL};

}  // namespace orvane
