/*
 * Checks what a layer answers when it has no data, when it is new, and when it is searched with
 * unsuitable arguments. Layers with data come from shapefiles that the fixture writes, while the
 * one without is created directly. Failures are checked by their result code and, where a search
 * is refused, also by the error text left for the caller.
 */
#include "geometry/points.h"
#include "tests/map/map_fixture.h"

namespace orvane::test {
namespace {

using Layer = MapFixture;

TEST_F(Layer, WithoutDataRefusesWhatNeedsSome) {
  const auto layer = MakeRef<CLayer>();
  ComPtr<IRecordset> records;
  ComPtr<ISymbol> symbol;
  // E_FAIL although the pointer is null: the missing data is noticed first.
  EXPECT_EQ(layer->get_Name(nullptr), E_FAIL);
  EXPECT_EQ(layer->put_Visible(VARIANT_TRUE), E_FAIL);
  EXPECT_EQ(layer->get_Symbol(symbol.Receive()), E_FAIL);
  EXPECT_EQ(layer->SearchExpression(Text("True"), records.Receive()), E_FAIL);
  EXPECT_FALSE(Query<CLayerData>(static_cast<ICLayer*>(layer.get())));
  // The tag is kept by the layer itself, so it works without data.
  layer->put_Tag(Variant(u"kept"));
  EXPECT_EQ(ToText(Get(layer, &ICLayer::get_Tag)), "kept");
}

TEST_F(Layer, StartsWithASymbolThatSuitsItsShapes) {
  for (const auto& [type, size] : {std::pair{mcPointShape, 6}, {mcLineShape, 1}}) {
    const auto layer = Add(type, {});
    EXPECT_EQ(Get(Get(layer, &ICLayer::get_Symbol), &ISymbol::get_Size), size);
    EXPECT_EQ(Get(layer, &ICLayer::get_LabelStyle), mcDefault);
    EXPECT_TRUE(Get(layer, &ICLayer::get_DuplicateLabels));
    // The renderer can be read and changed, but not replaced, not even by itself.
    EXPECT_EQ(layer->putref_Renderer(Get(layer, &ICLayer::get_Renderer).get()), E_NOTIMPL);
  }
}

TEST_F(Layer, RefusesSearchesThatMakeNoSense) {
  const auto layer = Add(mcLineShape, {{{{{0, 0}, {5, 5}}}}});
  const auto point = MakeRef<CPoint>();
  ComPtr<IRecordset> records;
  // An empty `error` means that the call must fail without leaving a text.
  const auto expect = [](HRESULT result, HRESULT expected, const std::string& error) {
    EXPECT_EQ(result, expected);
    EXPECT_EQ(TakeError(), error.empty() ? "" : "Orvane.Layer.1: " + error);
  };
  expect(layer->SearchShape(nullptr, mcInside, nullptr, records.Receive()), E_POINTER, "");
  // A layer is a valid object but not a shape.
  expect(layer->SearchShape(layer.get(), mcInside, nullptr, records.Receive()), E_INVALIDARG, "");
  expect(layer->SearchShape(point.get(), SearchMethod{3}, nullptr, records.Receive()), E_INVALIDARG,
         "Invalid search method.");
  // The method itself is valid, but this layer holds lines.
  expect(layer->SearchShape(point.get(), mcPointInPolygon, nullptr, records.Receive()),
         E_INVALIDARG,
         "Invalid search method. mcPointInPolygon is supported for polygonal layers only.");
  expect(layer->SearchExpression(Text(""), records.Receive()), E_INVALIDARG, "");
  EXPECT_TRUE(FAILED(layer->SearchExpression(Text("Name = "), records.Receive())));
  EXPECT_EQ(TakeError(), "Orvane.Layer.1: Invalid expression syntax");
}

TEST_F(Layer, AShapeWithoutPointsFindsNothing) {
  const auto layer = Add(mcPointShape, {{At(0, 0)}});
  const auto records =
      Get(layer, &ICLayer::SearchShape, MakeRef<CPoints>().get(), mcIntersect, nullptr);
  // The search succeeds with an empty recordset; it is not an error.
  EXPECT_TRUE(Get(records, &IRecordset::get_EOF));
}

}  // namespace
}  // namespace orvane::test
