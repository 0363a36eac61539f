#pragma once

#include "map/view/draw_params.h"
#include "tests/support/pictures.h"

namespace orvane::test {

/// A white canvas of 200 x 100 that shows about 2000 x 1000 map units.
class Scene {
 public:
  static constexpr RECT kCanvas{0, 0, 200, 100};

  Scene() { view_.SetDeviceRect(kCanvas, {0, 1000, 2000, 0}); }

  CDrawParams params() const { return {surface_.handle(), kCanvas, view_.GetViewExtent(), &view_}; }
  const Bitmap& picture() const { return surface_.bitmap(); }

  /// A point of the map that is drawn at a pixel.
  DPoint MapPoint(POINT pixel) const {
    const DPoint corner = view_.DevicePointToMap(pixel);
    return {corner.x + view_.GetPixelSize() / 2, corner.y + view_.GetPixelSize() / 2};
  }

 private:
  MemoryDC surface_ = WhiteSurface(kCanvas.right, kCanvas.bottom);
  CMapView view_;
};

}  // namespace orvane::test
