#pragma once

#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/hdc.h"
#include "platform/gdi/raster/draw_state.h"
#include "platform/gdi/raster/ellipse_rows.h"
#include "platform/gdi/raster/painted_runs.h"
#include "platform/gdi/raster/polygon_filler.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// What an `HDC` names. Private to the device: callers own one through `MemoryDC`.
class DeviceContext {
 public:
  /// Null for a handle that names no context, or no longer does.
  static DeviceContext* Find(HDC dc);

  explicit DeviceContext(Bitmap pixels);
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  ~DeviceContext();

  /// None when every handle was in use.
  HDC handle() const { return handle_; }

  /// Erases the record of what very wide pens have painted (`painted_runs`), since what is drawn
  /// next may cover it, and gives the surface to draw that on.
  Surface ForgetRunsAndGetSurface() {
    painted_runs.Forget();
    return surface_as_it_is();
  }

  /// The surface, leaving `painted_runs` as it is: for drawing that tells it itself what it
  /// covers, a stroke or a fill that forgets its area.
  Surface surface_as_it_is() { return Surface(bitmap, state.origin, state.clip); }

  /// The clip rectangle in the caller's coordinates.
  RECT clip_box() { return surface_as_it_is().clip(); }

  Bitmap bitmap;
  DrawState state;
  std::vector<DrawState> saved_states;

  // Working memory, kept so that drawing allocates nothing once it is warm.
  PolygonFiller polygon_filler;
  EllipseRows ellipse_rows;
  std::vector<LONG> source_columns;
  std::vector<BYTE> stretched_row;
  PaintedRuns painted_runs;

 private:
  HDC handle_;
};

}  // namespace orvane
