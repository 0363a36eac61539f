#pragma once

#include <gmock/gmock.h>

#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "map/map.h"
#include "server/conversions.h"
#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/objects.h"
#include "tests/support/pictures.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {

/// A map of 100 x 100 pixels, and layers made to measure.
class MapFixture : public testing::Test {
 protected:
  MapFixture() {
    map_->put_Width(100);
    map_->put_Height(100);
    map_->put_ImageFormat(mcBMP);
  }

  /// A square as the one ring of a polygon.
  static Parts Square(double left, double bottom, double side) {
    const auto ring = DRect{left, bottom + side, left + side, bottom}.ToRing();
    return {{ring.begin(), ring.end()}};
  }

  static Parts At(double x, double y) { return {{{x, y}}}; }

  ComPtr<ICLayer> Add(const VARIANT& source) {
    EXPECT_TRUE(Get(map_, &ICMap::AddLayer, source));
    return Get(map_, &ICMap::get_Layer, Variant(0));
  }

  /// A new top layer, named "a", "b" and so on.
  ComPtr<ICLayer> Add(ShapeType type, const std::vector<Row>& rows,
                      const std::vector<Column>& columns = {{"NAME"}}) {
    const std::string name = next_name_++ + std::string(".shp");
    return Add(CStringToVariant(WriteShapefile(folder_ / name, type, columns, rows)));
  }

  static void Paint(const ComPtr<ISymbol>& symbol, COLORREF color) {
    symbol->put_FillColor(color);
    symbol->put_LineColor(color);
  }

  static void Label(const ComPtr<ICLayer>& layer, COLORREF color) {
    layer->put_LabelField(Text("name"));
    layer->put_ShowLabels(VARIANT_TRUE);
    Get(layer, &ICLayer::get_LabelFont)->put_Color(color);
  }

  /// By default the map point (x, y) becomes the pixel (x, 100 - y).
  void Show(const DRect& extent = {0, 100, 100, 0}) {
    map_->putref_FullExtent(MakeRef<CRectangle>(DRect{-1e8, 1e8, 1e8, -1e8}).get());
    map_->putref_Extent(MakeRef<CRectangle>(extent).get());
  }

  DRect Extent() { return ReadRectangle(*Get(map_, &ICMap::get_Extent)); }

  Bitmap Render() {
    EXPECT_TRUE(Get(map_, &ICMap::SaveImage, Text(folder_ / "map.bmp")));
    return DecodeImageFile(folder_ / "map.bmp");
  }

  const TempFolder folder_;
  ComPtr<CMap> map_ = MakeRef<CMap>();

 private:
  char next_name_ = 'a';
};

}  // namespace orvane::test
