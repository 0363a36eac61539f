#pragma once

#include "platform/gdi/dc_state.h"
#include "platform/gdi/raster/ink.h"

namespace orvane {

/// The settings of a device context: all that `SaveDC` saves.
struct DrawState {
  Ink PenInk() const { return Ink(pen.color, mix_mode); }

  /// For the gaps of hatches and dashes.
  Ink GapInk() const { return background_mode == OPAQUE ? Ink(background_color, mix_mode) : Ink(); }

  Pen pen;
  Brush brush;
  LOGFONT font;
  COLORREF text_color = RGB(0, 0, 0);
  COLORREF background_color = RGB(255, 255, 255);
  BackgroundMode background_mode = OPAQUE;
  MixMode mix_mode = R2_COPYPEN;
  POINT origin;
  /// In the bitmap's own coordinates.
  RECT clip;
};

}  // namespace orvane
