/*
 * Exercises the map object itself: its settings, its list of layers, its view, its conversions
 * between pixels and map units, and its behaviour after disposal or when memory runs out. Layer 0
 * is the top one, and each new layer takes that place, which shifts the others down. The fixture
 * names layers "a", "b" and so on, so their order can be read as one short text.
 */
#include "tests/map/map_fixture.h"
#include "tests/support/allocations/allocations.h"

namespace orvane::test {
namespace {

class Map : public MapFixture {
 protected:
  std::string LayerNames() {
    std::string names;
    for (LONG i = 0; i < Get(map_, &ICMap::get_LayerCount); ++i) {
      names += Get(Get(map_, &ICMap::get_Layer, Variant(i)), &ICLayer::get_Name);
    }
    return names;
  }
};

TEST_F(Map, IgnoresSettingsOutOfRange) {
  // A fresh map, because the fixture has already changed the size and format of its own.
  const auto map = MakeRef<CMap>();
  map->put_Width(0);
  map->put_Height(-1);
  map->put_ImageFormat(ImageFormat{4});
  map->put_JPEGCompression(101);
  EXPECT_EQ(Get(map, &ICMap::get_Width), 400);
  EXPECT_EQ(Get(map, &ICMap::get_Height), 300);
  EXPECT_EQ(Get(map, &ICMap::get_ImageFormat), mcJPEG);
  EXPECT_EQ(Get(map, &ICMap::get_JPEGCompression), 80);
  EXPECT_EQ(Get(map, &ICMap::get_MapUnit), mcDegree);
}

TEST_F(Map, FindsMovesAndRemovesLayers) {
  for (int i = 0; i < 3; ++i) Add(mcPointShape, {{At(0, 0)}});
  EXPECT_EQ(LayerNames(), "cba");
  map_->MoveLayer(0, 2);
  EXPECT_EQ(LayerNames(), "bac");
  // Moves "c" up to give "bca", and removing the first then leaves "ca".
  map_->MoveLayer(2, 1);
  map_->RemoveLayer(0);
  EXPECT_EQ(LayerNames(), "ca");
  // Names are matched without regard to case: "A" finds the layer "a".
  EXPECT_EQ(Get(map_, &ICMap::get_Layer, Variant(u"A")), Get(map_, &ICMap::get_Layer, Variant(1)));

  const std::pair<Variant, std::string_view> failures[] = {
      {Variant(2), "Orvane.Map.1: Invalid layer number."},
      {Variant(u"b"), "Orvane.Map.1: Invalid layer name."},
      {Variant(1.0), ""},
  };
  for (const auto& [key, error] : failures) {
    ComPtr<ICLayer> layer;
    EXPECT_EQ(map_->get_Layer(key, layer.Receive()), E_INVALIDARG);
    EXPECT_EQ(TakeError(), error);
  }
}

TEST_F(Map, AddsNoLayerForWhatIsNoSource) {
  for (const Variant& source : {Variant(u"missing.shp"), Variant(3), Variant(map_.get())}) {
    EXPECT_FALSE(Get(map_, &ICMap::AddLayer, source));
  }
  EXPECT_EQ(LayerNames(), "");
  EXPECT_TRUE(Extent().IsEmpty());
}

TEST_F(Map, FollowsNewLayersUntilTheScriptChoosesAView) {
  Add(mcPolygonShape, {{Square(0, 0, 100)}});
  Add(mcPolygonShape, {{Square(100, 100, 100)}});
  // The layers span 0 to 200, and the view adds 2% of that, 4 units, on each side.
  EXPECT_EQ(Extent(), (DRect{-4, 204, 204, -4}));

  map_->ZoomIn(MakeRef<CPoint>(DPoint{100, 100}).get());
  Add(mcPolygonShape, {{Square(200, 200, 100)}})->put_Visible(VARIANT_FALSE);
  // Zooming in halves the width from 208 to 104 around (100, 100). The third layer no longer moves
  // the view.
  EXPECT_EQ(Extent(), (DRect{48, 152, 152, 48}));
  // Hidden layers count towards the full extent, which has no margin.
  EXPECT_EQ(ReadRectangle(*Get(map_, &ICMap::get_FullExtent)), (DRect{0, 300, 300, 0}));
}

TEST_F(Map, ConvertsBetweenPixelsAndMapPoints) {
  Show({1000, 2200, 1200, 2000});
  // A pixel is 2 units, and y runs downwards: 1000 + 10 * 2 and 2200 - 20 * 2.
  EXPECT_EQ(ReadPoint(*Get(map_, &ICMap::ToMapPoint, 10, 20)), (DPoint{1020, 2160}));
  EXPECT_EQ(Get(map_, &ICMap::ToMapDistance, 3), 6);
  Variant x, y(u"old");
  map_->FromMapPoint(MakeRef<CPoint>(DPoint{1020, 1e30}).get(), &x, &y);
  // A y of 1e30 lies far above the view, so its pixel is held at the lowest LONG.
  EXPECT_EQ(ToText(x) + ' ' + ToText(y), "10 -2147483648");
}

TEST_F(Map, ALayerOutlivesItsMapAndItsDisposal) {
  const auto layer = Add(mcPolygonShape, {{Square(0, 0, 10)}});
  map_->Dispose();
  EXPECT_EQ(PaintedBounds(Render()), RECT{});
  map_ = nullptr;
  EXPECT_EQ(Get(layer, &ICLayer::get_Name), "a");
  // The square's record is no longer found: the layer object lives on, but without its records.
  EXPECT_TRUE(Get(Get(layer, &ICLayer::SearchExpression, Text("True")), &IRecordset::get_EOF));
}

TEST_F(Map, AnImageForWhichMemoryRunsOutIsNoImage) {
  Add(mcPolygonShape, {{Square(0, 0, 10)}});
  map_->put_ImageFormat(mcPNG);
  Variant image;
  ASSERT_EQ(map_->get_Image(&image), S_OK);
  // Measured on the second call, so memory that the first one allocates and keeps is not counted.
  const std::size_t needed = BytesAllocatedBy([&] { ASSERT_EQ(map_->get_Image(&image), S_OK); });
  ASSERT_GT(needed, 0u);
  // Out of memory while drawing, reducing the colours or encoding: as the canvas itself.
  for (const double share : {0.0, 0.1, 0.3, 0.5, 0.7, 0.9}) {
    SCOPED_TRACE(share);
    // Holds an old value to show that a failure clears the result.
    Variant bytes(u"old");
    HRESULT result = S_OK;
    WithMemoryFor(static_cast<std::size_t>(share * needed),
                  [&] { result = map_->get_Image(&bytes); });
    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(bytes.vt, VT_EMPTY);
  }
  // The failed attempts leave the map usable.
  EXPECT_EQ(map_->get_Image(&image), S_OK);
}

TEST_F(Map, ACanvasTooLargeGivesNoImage) {
  map_->put_Width(2'000'000'000);
  Variant image;
  EXPECT_EQ(map_->get_Image(&image), E_FAIL);
  EXPECT_FALSE(Get(map_, &ICMap::SaveImage, Text(folder_ / "huge.bmp")));
}

}  // namespace
}  // namespace orvane::test
