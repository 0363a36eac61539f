/*
 * Draws four black squares through a layer's feature renderer and checks which symbol or font each
 * one gets. The tests add features with a value or an expression, render the map and read the
 * squares back as letters: a colour's initial where a feature matched, '#' for the layer's own
 * black and '.' where nothing was drawn.
 */
#include "tests/map/map_fixture.h"

namespace orvane::test {
namespace {

class FeatureRenderer : public MapFixture {
 protected:
  /// Four squares side by side. The last name is in Latin-1.
  FeatureRenderer() {
    // The last name is split after \xE9 because b, e and c are hexadecimal digits, which the
    // escape would otherwise take in.
    const std::vector<std::string> values[] = {{"CA", "5"},
                                               {"ca", "7"},
                                               {"5", "9"},
                                               {"Qu\xE9"
                                                "bec",
                                                "0"}};
    std::vector<Row> rows;
    for (const auto& row : values) rows.push_back({Square(25.0 * rows.size(), 40, 20), row});
    layer_ = Add(mcPolygonShape, rows, {{"NAME"}, {"RANK", 'N', 4}});
    Paint(Get(layer_, &ICLayer::get_Symbol), kBlack);
    renderer_ = Get(layer_, &ICLayer::get_Renderer);
    renderer_->put_Field(Text("name"));
    Show();
  }

  ComPtr<IFeature> AddFeature(const Variant& value, COLORREF color) {
    const auto feature = Get(renderer_, &IFeatureRenderer::Add);
    feature->put_Value(value);
    Paint(Get(feature, &IFeature::get_Symbol), color);
    return feature;
  }

  /// The colours of the four squares, as in a sketch.
  std::string Colors() {
    // The squares start at 0, 25, 50 and 75 and are 20 wide, so row 50 and these columns pass
    // through their middles.
    const std::string row = SketchOf(Render())[50];
    return {row[10], row[35], row[60], row[85]};
  }

  ComPtr<ICLayer> layer_;
  ComPtr<IFeatureRenderer> renderer_;
};

TEST_F(FeatureRenderer, OfEqualTextsTheFirstWinsUntilThereAreFiveFeatures) {
  AddFeature(Variant(u"CA"), kRed);
  AddFeature(Variant(u"CA"), kGreen);
  AddFeature(Variant(u"Québec"), kBlue);
  AddFeature(Variant(u"TX"), kBlue);
  EXPECT_EQ(Colors(), "r##b");
  AddFeature(Variant(u"WA"), kBlue);
  EXPECT_EQ(Colors(), "g##b");
  AddFeature(Variant(5), kRed);  // Not in the map of texts, and still found.
  EXPECT_EQ(Colors(), "g#rb");
  layer_->put_UseDefaultSymbol(VARIANT_FALSE);
  EXPECT_EQ(Colors(), "g.rb");
}

// The text "7" matches the number 7, but the date 9 does not match the number 9. By featureid the
// short 0 finds the first shape, and an unknown field matches nothing.
TEST_F(FeatureRenderer, ComparesInTheTypeOfTheFeaturesValue) {
  AddFeature(Variant(u"7"), kRed);
  AddFeature(Variant(SHORT{0}), kGreen);
  AddFeature(Variant::Date(9), kBlue);
  renderer_->put_Field(Text("Rank"));
  EXPECT_EQ(Colors(), "#r#g");
  renderer_->put_Field(Text("featureid"));
  EXPECT_EQ(Colors(), "g###");
  renderer_->put_Field(Text("none"));
  EXPECT_EQ(Colors(), "####");
}

TEST_F(FeatureRenderer, AnExpressionThatDoesNotParseFallsBackToTheValue) {
  const auto feature = AddFeature(Variant(u"CA"), kRed);
  feature->put_Expression(Text("Rank > 5"));
  EXPECT_EQ(Colors(), "#rr#");
  feature->put_Expression(Text("Rank >"));
  EXPECT_EQ(Colors(), "r###");
  // The value set after this valid expression takes over: "ca" colours the second square, where
  // Rank = 0 would have coloured the fourth.
  feature->put_Expression(Text("Rank = 0"));
  feature->put_Value(Variant(u"ca"));
  EXPECT_EQ(Colors(), "#r##");
}

TEST_F(FeatureRenderer, AFeatureMayBringOnlyAFont) {
  Label(layer_, kRed);
  layer_->put_LabelExpression(Text("Rank + 1"));
  const auto feature = Get(renderer_, &IFeatureRenderer::Add);
  feature->put_Value(Variant(u"ca"));
  Get(feature, &IFeature::get_LabelFont)->put_Color(kGreen);
  const Sketch sketch = SketchOf(Render());
  // A corner of the second square, away from its label, stays black: the match changed only the
  // font.
  EXPECT_EQ(sketch[41][27], '#');
  EXPECT_LT(sketch[50].find('r'), 20u);
  EXPECT_THAT(sketch[50].find('g'), testing::AllOf(testing::Gt(25u), testing::Lt(45u)));
}

TEST_F(FeatureRenderer, KeepsAListWhoseSymbolsSuitTheLayer) {
  const auto size_of_next = [&] {
    return Get(Get(Get(renderer_, &IFeatureRenderer::Add), &IFeature::get_Symbol),
               &ISymbol::get_Size);
  };
  // Each call also appends a feature, so after two calls the list holds indexes 0 and 1, and 2 is
  // just past its end.
  EXPECT_EQ(size_of_next(), 1);
  renderer_->SetProp(7, mcPointShape);
  EXPECT_EQ(size_of_next(), 8);
  EXPECT_EQ(renderer_->Remove(2), E_INVALIDARG);
  const auto second = Get(renderer_, &IFeatureRenderer::get_Feature, 1);
  EXPECT_EQ(renderer_->Remove(0), S_OK);
  EXPECT_EQ(Get(renderer_, &IFeatureRenderer::get_Feature, 0), second);
}

}  // namespace
}  // namespace orvane::test
