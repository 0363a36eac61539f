/*
 * Draws small shapefile layers on a map of 100 x 100 pixels and checks the picture by counting,
 * locating or sampling colours. Each added layer goes on top, so the tests build their pictures
 * from the bottom up. Most then fix the view with Show, which makes a map unit one pixel, and call
 * Render. Tests that render without Show depend on the view the map chooses by itself. The last
 * test runs the layer passes directly on a surface, so that the exception reaches it.
 */
#include "map/layer_passes.h"

#include "server/exceptions.h"
#include "tests/map/map_fixture.h"

namespace orvane::test {
namespace {

class MapDrawing : public MapFixture {
 protected:
  // The record carries the text "Name", which gives Label something to show. Fill and outline get
  // the same colour, so pixel counts include the outline.
  ComPtr<ICLayer> AddPainted(ShapeType type, const Parts& parts, COLORREF color) {
    const auto layer = Add(type, {{parts, {"Name"}}});
    Paint(Get(layer, &ICLayer::get_Symbol), color);
    return layer;
  }
};

TEST_F(MapDrawing, UpperLayersCoverLowerOnesAndHolesStayOpen) {
  AddPainted(mcPolygonShape, Square(-50, -50, 200), kGreen);
  Parts frame = Square(10, 10, 80);
  // Added as a second ring of the same polygon, which makes it a hole instead of a second area.
  frame.push_back(Square(30, 30, 40)[0]);
  AddPainted(mcPolygonShape, frame, kRed);
  Show();
  const Bitmap picture = Render();
  // The outline covers both end pixels: the frame takes 10 to 90, which is 81 pixels, and the hole
  // keeps 31 to 69 clear, which is 39.
  EXPECT_EQ(CountPixels(picture, kRed), 81 * 81 - 39 * 39);
  EXPECT_EQ(CountPixels(picture, kRed) + CountPixels(picture, kGreen), 100 * 100);
}

TEST_F(MapDrawing, AClippedOutlineDoesNotShowAlongTheEdge) {
  // The real outline lies 50 pixels outside the view on every side, so black in the picture could
  // only come from the edge where the polygon is cut.
  const auto layer = Add(mcPolygonShape, {{Square(-50, -50, 200)}});
  const auto symbol = Get(layer, &ICLayer::get_Symbol);
  Show();
  for (const LONG width : {-3, 0, 1, 9}) {
    symbol->put_Size(width);
    EXPECT_EQ(CountPixels(Render(), kBlack), 0) << width;
  }
}

TEST_F(MapDrawing, ALayerShowsOnlyWithinItsScales) {
  const auto layer = AddPainted(mcPolygonShape, Square(10, 10, 10), kRed);
  map_->put_MapUnit(mcMeter);
  // One metre per pixel; at 96 pixels to the inch a pixel is 0.0254 / 96 m, or about 1 / 3779.5 m.
  Show();  // 1:3780
  // Both limits are inclusive, since 3780 admits the map as either one. A greatest scale of 0 sets
  // no limit.
  const std::tuple<double, double, bool> cases[] = {
      {-1, 3780, true}, {3780, 0, true}, {3781, 9000, false}, {1, 3779, false}};
  for (const auto& [least, most, visible] : cases) {
    layer->put_MinScale(least);
    layer->put_MaxScale(most);
    EXPECT_EQ(Get(map_, &ICMap::IsLayerVisible, Variant(0)), visible);
    EXPECT_EQ(CountPixels(Render(), kRed) > 0, visible);
  }
}

TEST_F(MapDrawing, OpacityBlendsALayerButNotItsLabels) {
  AddPainted(mcPolygonShape, Square(0, 0, 100), kRed);
  const auto layer = AddPainted(mcPolygonShape, Square(0, 0, 100), kBlack);
  Label(layer, kBlue);
  Show();
  layer->put_Opacity(0.5);
  // Half of the red below shows through the black: 255 * 0.5 = 127.5, rounded up.
  EXPECT_EQ(Render().GetPixel(5, 5), RGB(128, 0, 0));
  const int label_pixels = CountPixels(Render(), kBlue);
  EXPECT_GT(label_pixels, 0);

  layer->put_Opacity(0);
  // Out of range and therefore ignored: the opacity stays 0, and red shows wherever there is no
  // label.
  layer->put_Opacity(1.5);
  EXPECT_EQ(CountPixels(Render(), kRed), 100 * 100 - label_pixels);

  layer->put_Opacity(0.5);  // The gaps of a hatch stay clear.
  Get(layer, &ICLayer::get_Symbol)->put_FillStyle(mcHorizontalFill);
  EXPECT_EQ(Render().GetPixel(5, 5), kRed);
}

TEST_F(MapDrawing, LabelsLieOverAllLayersUnlessAskedForAtOnce) {
  const auto areas = AddPainted(mcPolygonShape, Square(0, 50, 50), kWhite);
  const auto places = AddPainted(mcPointShape, At(50, 20), kWhite);
  Label(areas, kRed);
  Label(places, kBlue);
  // Covers the whole map, so a label can be seen only if it is drawn after this layer.
  AddPainted(mcPolygonShape, Square(0, 0, 100), kGreen);
  Show();
  EXPECT_GT(CountPixels(Render(), kRed), 0);

  areas->put_DrawLabelsImmediately(VARIANT_TRUE);
  places->put_DrawLabelsImmediately(VARIANT_TRUE);
  EXPECT_EQ(CountPixels(Render(), kRed), 0);
  EXPECT_GT(CountPixels(Render(), kBlue), 0);  // The labels of points always wait.
}

TEST_F(MapDrawing, ACharacterSymbolLeavesTheLabelItsOwnFont) {
  // The first record has an empty name that matches no feature, so it keeps the default symbol.
  // Only the second gets the symbol changed below.
  const auto places = Add(mcPointShape, {{At(0, 0), {""}}, {At(95, 50), {"Wide"}}});
  Label(places, kRed);
  // A size of its own, so that a label drawn in another font would have a different box.
  Get(places, &ICLayer::get_LabelFont)->put_Size(30);
  const auto renderer = Get(places, &ICLayer::get_Renderer);
  renderer->put_Field(Text("name"));
  const auto feature = Get(renderer, &IFeatureRenderer::Add);
  feature->put_Value(Variant(u"Wide"));
  Show();
  const auto symbol = Get(feature, &IFeature::get_Symbol);
  const RECT beside_a_circle = PaintedBounds(Render(), kRed);
  EXPECT_FALSE(IsRectEmpty(beside_a_circle));
  symbol->put_PointStyle(kCharacterPoint);
  EXPECT_EQ(PaintedBounds(Render(), kRed), beside_a_circle);
}

TEST_F(MapDrawing, CrossingRoadsJoin) {
  const auto roads = Add(mcLineShape, {{{{{0, 50}, {100, 50}}}}, {{{{50, 0}, {50, 100}}}}});
  const auto symbol = Get(roads, &ICLayer::get_Symbol);
  symbol->put_LineStyle(mcRoadLine);
  symbol->put_Size(9);
  symbol->put_InnerColor(kRed);
  Show();
  const Bitmap picture = Render();
  EXPECT_GT(CountPixels(picture, kBlack), 0);
  // Were each road drawn whole, the second would lay its black edges across this row, near x = 46
  // and x = 54. Unbroken red means that the inner lines lie over the edges of both roads.
  for (LONG x = 0; x < 100; ++x) EXPECT_EQ(picture.GetPixel(x, 50), kRed) << x;
}

TEST_F(MapDrawing, StaysExactAtTheHighestZoomOnLargeCoordinates) {
  // The view is 100 * 2^-20 units wide, so a pixel is 2^-20 units. The corners 1e6 units away are
  // then about 1e12 pixels off, far outside 32-bit coordinates, while doubles of this magnitude
  // still resolve 1/1024 of a pixel.
  constexpr double kX = 4'500'000, kY = 5'400'000, kHalf = 50 * 0x1p-20;
  AddPainted(mcPolygonShape, {{{kX, kY - 1e6}, {kX, kY + 1e6}, {kX + 1e6, kY}, {kX, kY - 1e6}}},
             kGreen);
  AddPainted(mcLineShape, {{{kX - 2e6, kY - 1e6}, {kX + 2e6, kY + 1e6}}}, kRed);
  Show({kX - kHalf, kY + kHalf, kX + kHalf, kY - kHalf});
  const Bitmap picture = Render();
  EXPECT_EQ(picture.GetPixel(49, 10), kWhite);
  EXPECT_EQ(picture.GetPixel(50, 10), kGreen);
  const Sketch sketch = SketchOf(picture);
  // The line rises one unit for every two across and passes through the centre, so x = 50 + 2 *
  // (50 - y): 90 in row 30 and 10 in row 70.
  for (const int y : {30, 50, 70}) EXPECT_NEAR(sketch[y].find('r'), 150 - 2 * y, 2);
}

TEST_F(MapDrawing, ALayerWithoutWidthOrHeightIsDrawnAtTheCentre) {
  AddPainted(mcPointShape, At(4'500'000, 5'400'000), kRed);
  EXPECT_EQ(Render().GetPixel(50, 50), kRed);

  map_->RemoveAllLayers();
  AddPainted(mcLineShape, {{{0, 7}, {100, 7}}}, kRed);
  const RECT line = PaintedBounds(Render());
  EXPECT_NEAR(line.top, 50, 1);
  // The view adds 2% of the length at each end, so the line takes 100 / 104 of the 100 pixels.
  EXPECT_NEAR(line.right - line.left, 96, 1);
}

TEST_F(MapDrawing, AMultipointPartlyInViewIsDrawn) {
  // The second record has one point in view and one far outside; the outer one must not cause the
  // whole record to be skipped.
  const auto layer = Add(mcMultiPointShape, {{At(10, 10)}, {{{{50, 50}, {500, 500}}}}});
  Paint(Get(layer, &ICLayer::get_Symbol), kRed);
  Show();
  EXPECT_EQ(Render().GetPixel(50, 50), kRed);
  EXPECT_EQ(Get(layer, &ICLayer::get_LayerType), mcPointLayer);
}

TEST_F(MapDrawing, PointsThatAreNotFiniteAreLeftOut) {
  const double infinity = std::numeric_limits<double>::infinity();
  AddPainted(mcLineShape, {{{10, 50}, {std::nan(""), 0}, {infinity, 0}, {90, 50}}}, kRed);
  EXPECT_TRUE(Extent().IsEmpty());
  Show();
  // The two finite points are joined directly. The right side is 90 because the line leaves out
  // its last pixel.
  EXPECT_EQ(PaintedBounds(Render()), (RECT{10, 50, 90, 51}));
}

TEST_F(MapDrawing, MapsThatContainEachOtherAreDrawnOnce) {
  const auto inset = MakeRef<CMap>();
  inset->put_Width(30);
  inset->put_Height(20);
  inset->put_BackColor(kRed);
  inset->DrawMap(map_.get(), 0, 0);
  map_->DrawMap(inset.get(), 10, 40);
  // The exact area shows that the inset was painted once and that the outer map was not painted
  // again on top of it.
  EXPECT_EQ(CountPixels(Render(), kRed), 30 * 20);
  EXPECT_EQ(PaintedBounds(Render()), RECT{});  // The queue has been emptied.
}

TEST_F(MapDrawing, AnEndlessChainOfInsetsIsCutShort) {
  ComPtr<CMap> outer = map_;
  for (int i = 0; i < 50'000; ++i) {
    const auto inset = MakeRef<CMap>();
    inset->put_BackColor(i % 2 == 0 ? kRed : kBlue);
    outer->DrawMap(inset.get(), 1, 0);
    outer = inset;
  }
  // Each level starts one pixel further right, so its first column stays visible. After the map's
  // own pixel come 32 alternating columns, and the 32nd inset, a blue one, fills the rest: nothing
  // deeper is drawn.
  EXPECT_EQ(SketchOf(Render())[0].substr(0, 36), ".rbrbrbrbrbrbrbrbrbrbrbrbrbrbrbrbbbb");
}

TEST_F(MapDrawing, AFailureEndsTheDrawingOfEveryLayer) {
  struct Failing final : CLayerData {
    ShapeType GetShapeType() const override { return mcLineShape; }
    DRect GetExtent() const override { return {}; }
    void Draw(const CDrawParams&, CDrawContext&) override { throw CUserException(); }
    LONG GetPixelValue(DPoint) const override { return -1; }
    void Close() override {}
  };
  const auto places =
      QueryImplementation<CLayer>(AddPainted(mcPointShape, At(50, 50), kWhite).get());
  Label(places, kRed);
  CMapView view;
  view.SetDeviceRect({0, 0, 100, 100}, {0, 100, 100, 0});
  const MemoryDC surface = WhiteSurface(100, 100);
  const CDrawParams params{surface.handle(), {0, 0, 100, 100}, view.GetViewExtent(), &view};

  const CInterfaceArray<CLayer> layers{MakeRef<CLayer>(nullptr, MakeRef<Failing>(), ""), places};
  EXPECT_THROW(CLayerPasses(layers, params).Draw(), CUserException);
  // Labels are still switched on, so the missing red below does not come from a changed setting.
  EXPECT_TRUE(Get(places, &ICLayer::get_ShowLabels));
  places->data().DrawLabels(surface.handle());  // None are left over for the next drawing.
  EXPECT_EQ(CountPixels(surface.bitmap(), kRed), 0);
}

}  // namespace
}  // namespace orvane::test
