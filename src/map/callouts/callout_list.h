#pragma once

#include <string>

#include "geometry/dpoint.h"
#include "map/fonts/font_data.h"

namespace orvane {

/// A callout as the drawing sees it.
struct CalloutRecord {
  DPoint anchor;
  std::string text;
  ComPtr<CFontData> font = MakeRef<CFontData>();  ///< Never null.
  COLORREF back_color = RGB(255, 255, 255);
  COLORREF line_color = RGB(0, 0, 0);
  POINT indent{4, 12};  ///< The balloon's distance from the anchor, in pixels.
  TextAlign alignment = mcLeft;
  RECT screen_rect;  ///< Where the last drawing put the text; empty when it drew none.
};

inline constexpr IID IID_ICalloutList = Guid("{B8FC7EE0-04D8-11D5-A1D8-A24A72E90850}");

/// The private interface through which a map's drawing reaches its callouts.
struct ICalloutList : IUnknown {
  static constexpr IID kIid = IID_ICalloutList;

  virtual LONG GetCount_Internal() const = 0;

  /// It lives inside the callout. Null for an index out of range.
  virtual CalloutRecord* GetCalloutRecord(LONG index) = 0;
};

}  // namespace orvane
