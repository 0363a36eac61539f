#pragma once

#include <cstddef>

#include "platform/gdi/hdc.h"
#include "platform/system/types.h"

// What a format plug-in implements. The plug-in for files "*.xyz" is the shared object "efxyz.dll"
// beside the library. It exports `OpenFormat` and draws through liborvane-platform.so.

namespace orvane {

struct DrawRequest {
  HDC dc;
  double top, left, right, bottom;  ///< The part of the map that fills `device_rect`.
  RECT device_rect;
  bool flag;  ///< Always false.
  COLORREF back_color;
};
static_assert(sizeof(DrawRequest) == 64 && offsetof(DrawRequest, back_color) == 60);

/// An open file of a plug-in's format.
struct IRasterObject {
  /// Stores top, left, right and bottom, in this order.
  virtual bool GetExtent(double extent[4]) = 0;
  virtual bool Draw(const DrawRequest* request) = 0;

  /// What `Layer.GetPixelValue` answers for a point of the map.
  virtual LONG GetPixelValue(double x, double y) = 0;

  /// The last call: the object ends itself.
  virtual void Close() = 0;
};

/// False when the plug-in refuses the file, whose path is given as the system spells it.
extern "C" bool OpenFormat(const char* path, IRasterObject** raster);

}  // namespace orvane
