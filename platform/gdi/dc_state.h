#pragma once

#include <utility>

#include "platform/gdi/brush.h"
#include "platform/gdi/hdc.h"
#include "platform/gdi/log_font.h"
#include "platform/gdi/pen.h"
#include "platform/system/types.h"

// The settings of a device context. Each call that replaces one answers the one it replaced.

namespace orvane {

/// Whether the gaps of hatches and of one-pixel dashes, and the cells of a text, are painted in the
/// background colour.
enum BackgroundMode { TRANSPARENT = 1, OPAQUE = 2 };

/// How pens and brushes meet the surface: AND, replace, OR.
enum MixMode { R2_MASKPEN = 9, R2_COPYPEN = 13, R2_MERGEPEN = 15 };

/// The context keeps a copy; selecting costs no more than that.
Pen SelectObject(HDC dc, Pen pen);
Brush SelectObject(HDC dc, Brush brush);
LOGFONT SelectObject(HDC dc, LOGFONT font);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
BackgroundMode SetBkMode(HDC dc, BackgroundMode mode);
MixMode SetROP2(HDC dc, MixMode mode);

/// Moves the pixel that callers' coordinates call (0, 0).
POINT OffsetViewportOrg(HDC dc, LONG dx, LONG dy);

/// Confines drawing to what it may touch now and lies in `rect`, until the state is restored.
bool IntersectClipRect(HDC dc, const RECT& rect);

/// The pixels that drawing may touch, in callers' coordinates; empty for a bad handle.
RECT GetClipBox(HDC dc);

/// Saves every setting above, and answers the number to restore them by; 0 for a bad handle.
int SaveDC(HDC dc);

/// Also forgets that state and those saved after it.
bool RestoreDC(HDC dc, int saved);

/// Keeps a pen, a brush or a font selected while it lives: `SelectedObject selected(dc, pen);`
template <class Object>
class [[nodiscard]] SelectedObject {
 public:
  SelectedObject(HDC dc, Object object) : dc_(dc), previous_(SelectObject(dc, std::move(object))) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() { SelectObject(dc_, std::move(previous_)); }

 private:
  HDC dc_;
  Object previous_;
};

/// Puts every setting of a context back as it was when the guard was made.
class [[nodiscard]] SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
  ~SavedDC() { RestoreDC(dc_, saved_); }

  /// False for a bad handle.
  explicit operator bool() const { return saved_ != 0; }

 private:
  HDC dc_;
  int saved_;
};

}  // namespace orvane
