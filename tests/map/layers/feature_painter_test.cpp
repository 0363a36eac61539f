#include "tests/map/map_fixture.h"
#include "tests/support/allocations/allocations.h"

namespace orvane::test {
namespace {

class FeatureDrawing : public MapFixture {
 protected:
  using Style = std::function<void(const ComPtr<ICLayer>&)>;

  /// How often drawing a layer allocates, once the buffers that outlast a drawing have grown. Its
  /// names are too long to fit inside a string, and one is in Latin-1.
  std::size_t AllocationsToDraw(ShapeType type, int record_count, const Style& style) {
    const std::string names[] = {"British Columbia 0",
                                 "Qu\xE9"
                                 "bec et Montr\xE9"
                                 "al",
                                 "Prince Edward Island"};
    std::vector<Row> rows;
    for (int i = 0; i < record_count; ++i) {
      const double x = i % 10 * 10;
      rows.push_back({type == mcPointShape ? At(x, 50) : Square(x, 50, 20), {names[i % 3]}});
    }
    map_->RemoveAllLayers();
    style(Add(type, rows));
    Show();
    SettleFolder(folder_.path());  // Files that have just changed are read afresh at every draw.
    const MemoryDC surface = WhiteSurface(100, 100);
    const auto draw = [&] { map_->DrawTo({surface.handle()}, 0, 0); };
    draw();
    EXPECT_FALSE(IsRectEmpty(PaintedBounds(surface.bitmap())));
    return AllocationsBy(draw);
  }

  void ExpectNothingPerRecord(const Style& style) {
    for (const ShapeType type : {mcPointShape, mcLineShape, mcPolygonShape}) {
      const std::size_t few = AllocationsToDraw(type, 1000, style);
      // Lists that double as they grow do so twice more.
      EXPECT_LE(AllocationsToDraw(type, 4000, style), few + 4) << "shape type " << type;
    }
  }

  /// Gives the symbol of the last feature.
  static ComPtr<ISymbol> Classify(const ComPtr<ICLayer>& layer, int feature_count) {
    const auto renderer = Get(layer, &ICLayer::get_Renderer);
    renderer->put_Field(Text("name"));
    ComPtr<ISymbol> symbol;
    for (int i = feature_count - 1; i >= 0; --i) {
      const auto feature = Get(renderer, &IFeatureRenderer::Add);
      feature->put_Value(CStringToVariant("British Columbia " + std::to_string(i)));
      symbol = Get(feature, &IFeature::get_Symbol);
    }
    return symbol;
  }
};

TEST_F(FeatureDrawing, AllocatesNothingPerRecord) {
  ExpectNothingPerRecord([](const auto&) {});
}

TEST_F(FeatureDrawing, AllocatesNothingPerRecordWithARendererByTexts) {
  for (const int feature_count : {2, 8}) {
    SCOPED_TRACE(feature_count);
    ExpectNothingPerRecord([&](const auto& layer) { Classify(layer, feature_count); });
  }
}

TEST_F(FeatureDrawing, AllocatesNothingPerRecordWithASymbolWiderThanTheCanvas) {
  ExpectNothingPerRecord(
      [](const auto& layer) { Get(layer, &ICLayer::get_Symbol)->put_Size(300); });
}

TEST_F(FeatureDrawing, DoesNotLookForAMissingBitmapForEveryRecord) {
  ExpectNothingPerRecord([&](const auto& layer) {
    const ComPtr<ISymbol> symbol = Classify(layer, 1);
    symbol->put_FillStyle(mcBitmapFill);
    symbol->put_Bitmap(Text(folder_ / "missing.bmp"));
  });
}

}  // namespace
}  // namespace orvane::test
