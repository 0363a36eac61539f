/*
 * Feeds shapes and label sizes to a CDrawContext and checks where FlushDeferredLabels places the
 * texts. BeginLayer opens a layer, DrawFeatureLabel adds features to it, and the flush has to
 * close it before the next BeginLayer. Places reserved by one layer still bind the later layers of
 * the same context, so within a test the order of the calls matters and later anchors depend on
 * earlier ones. Unless a test says otherwise, a label is 40 by 10 pixels and a symbol 8 by 8.
 */
#include "map/labeling/draw_context.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orvane {
namespace {

using PixelParts = std::vector<std::vector<POINT>>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr RECT kView{0, 0, 400, 300};
constexpr SIZE kSize{40, 10};

auto LabelAt(const std::string& text, POINT position) {
  return testing::AllOf(
      testing::Field(&LabelRecord::text, text),
      testing::Field(&LabelRecord::place, testing::Field(&LabelCandidate::anchor, position)));
}

PixelParts Dot(LONG x, LONG y) { return {{{x, y}}}; }

PixelParts Box(LONG left, LONG top, LONG right, LONG bottom) {
  // The first corner is repeated at the end to close the ring.
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
}

CDeviceShape ShapeOf(const PixelParts& parts) {
  CDeviceShape shape;
  for (const std::vector<POINT>& part : parts) shape.AddPart(part);
  shape.SetBounds(BoundsOf(shape.GetPointData()));
  return shape;
}

RECT BoxOf(const LabelRecord& label) { return RectAt(label.place.anchor, label.size); }

class DrawContextTest : public testing::Test {
 protected:
  bool Add(const PixelParts& parts, std::string_view text, SIZE size = kSize,
           SIZE symbol = {8, 8}) {
    return context_.DrawFeatureLabel(ShapeOf(parts), text, size, *font_, symbol);
  }

  std::vector<LabelRecord> Flush() { return context_.FlushDeferredLabels().records(); }

  /// The labels of a layer of one feature.
  std::vector<LabelRecord> LabelAlone(ShapeType kind, int style, const PixelParts& parts) {
    context_.SetLabelStyle(style);
    EXPECT_TRUE(context_.BeginLayer(kind));
    Add(parts, "a");
    return Flush();
  }

  ComPtr<CFontData> font_ = MakeRef<CFontData>();
  CDrawContext context_{kView};
};

TEST_F(DrawContextTest, TurnsAwayEmptyLabelsAndCallsOutOfOrder) {
  EXPECT_FALSE(Add(Dot(100, 100), "a"));
  // A refused batch size must not leave a layer open, or the next BeginLayer would fail.
  EXPECT_FALSE(context_.BeginLayer(mcPointShape, 1, 257));
  ASSERT_TRUE(context_.BeginLayer(mcPointShape));
  EXPECT_FALSE(context_.BeginLayer(mcPointShape));
  EXPECT_FALSE(Add(Dot(100, 100), ""));
  EXPECT_FALSE(Add(Dot(100, 100), "a", {0, 10}));
  EXPECT_FALSE(Add(Dot(100, 100), "a", {10, 0}));
  EXPECT_THAT(Flush(), IsEmpty());
}

TEST_F(DrawContextTest, PointLabelsKeepInViewAndOffSymbolsAndEarlierLayers) {
  context_.BeginLayer(mcPointShape);
  Add(Dot(100, 100), "free");
  Add(Dot(398, 2), "corner");
  // At 500 pixels wide it gets no label, but its symbol still covers (226, 186) to (234, 194) and
  // blocks the first choice of the next point.
  Add(Dot(230, 190), "too wide, but its symbol counts", {500, 10});
  Add(Dot(200, 200), "under a symbol");
  // The first choice is up and to the right, clear of half the symbol: (100 + 4, 100 - 4 - 10) =
  // (104, 86). In the corner of the view the label goes down and to the left instead, to 398 - 4 -
  // 40 = 354.
  EXPECT_THAT(Flush(), ElementsAre(LabelAt("free", {104, 86}), LabelAt("corner", {354, 6}),
                                   LabelAt("under a symbol", {204, 204})));

  // The place at (104, 86) still belongs to "free" from the layer before, so this label goes below
  // the point.
  EXPECT_THAT(LabelAlone(mcPointShape, mcDefault, Dot(100, 100)),
              ElementsAre(LabelAt("a", {104, 104})));
  // The label hangs on the middle of the two points, (50, 260).
  EXPECT_THAT(LabelAlone(mcMultiPointShape, mcDefault, {{{20, 240}, {80, 280}}}),
              ElementsAre(LabelAt("a", {54, 246})));
}

TEST_F(DrawContextTest, ATextIsShownOnceInEachLayerUnlessDuplicatesAreAllowed) {
  context_.BeginLayer(mcPointShape);
  EXPECT_TRUE(Add(Dot(-500, 50), "Mill"));  // Has no candidate, so it does not use up the text.
  EXPECT_TRUE(Add(Dot(50, 50), "Mill"));
  EXPECT_FALSE(Add(Dot(150, 50), "Mill"));
  EXPECT_TRUE(Add(Dot(250, 50), "mill"));
  EXPECT_THAT(Flush(), ElementsAre(LabelAt("Mill", {54, 36}), LabelAt("mill", {254, 36})));

  context_.BeginLayer(mcPointShape);
  // A new layer starts without used texts, so "Mill" is accepted again.
  EXPECT_TRUE(Add(Dot(50, 150), "Mill"));
  context_.SetDuplicateLabels(true);
  EXPECT_TRUE(Add(Dot(150, 150), "Mill"));
  EXPECT_THAT(Flush(), SizeIs(2));
}

TEST_F(DrawContextTest, ALabelGivesWayOnlyWithinItsBatch) {
  // The second point's label would like the place above the first point, too.
  const auto label_two = [&](int batch_size, LONG x) {
    context_.BeginLayer(mcPointShape, 1, batch_size);
    Add(Dot(x, 100), "first");
    Add(Dot(x + 30, 80), "second");
    return Flush().at(0).place.anchor;
  };
  // With batches of one, the first label is settled before the second is considered and keeps y =
  // 100 - 4 - 10 = 86. In a batch of two the first moves below its point, to 100 + 4 = 104. The x
  // values keep the two rounds apart, as the labels of the first stay reserved.
  EXPECT_EQ(label_two(1, 60), (POINT{64, 86}));
  EXPECT_EQ(label_two(2, 260), (POINT{264, 104}));
}

TEST_F(DrawContextTest, NoTwoLabelsOfADenseLayerOverlap) {
  std::mt19937 random(4);
  context_.BeginLayer(mcPointShape);
  for (int i = 0; i < 5000; ++i) {
    const LONG symbol = i % 5;
    // Using the number as text makes each label different, so that none is turned away as a
    // duplicate.
    Add(Dot(random() % 420, random() % 320), std::to_string(i), {LONG(4 + random() % 20), 6},
        {symbol, symbol});
  }
  const std::vector<LabelRecord> labels = Flush();
  ASSERT_GT(labels.size(), 400u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // A label reserves one pixel around its box, and that margin must lie in the view as well. Two
    // texts are therefore at least 2 pixels apart in x or in y.
    const RECT reserved = InflateRect(BoxOf(labels[i]), 1, 1);
    ASSERT_EQ(IntersectRect(reserved, kView), reserved);
    for (std::size_t j = 0; j < i; ++j) {
      ASSERT_TRUE(IsRectEmpty(IntersectRect(reserved, InflateRect(BoxOf(labels[j]), 1, 1))));
    }
  }
}

TEST_F(DrawContextTest, LinesFollowTheStyleAndTheMode) {
  const PixelParts short_line{{{100, 100}, {120, 100}}};
  // A label 40 wide does not fit a line of 20 unless mcLabelShortLines is set. It is then centred
  // on x = 110 and lifted by its height and the offset: 100 - 10 - 2 = 88.
  EXPECT_THAT(LabelAlone(mcLineShape, mcDefault, short_line), IsEmpty());
  context_.SetLabelOffset({0, 2});
  EXPECT_THAT(LabelAlone(mcLineShape, mcDefault | mcLabelShortLines, short_line),
              ElementsAre(LabelAt("a", {90, 88})));

  EXPECT_EQ(LabelAlone(mcLineShape, mcDefault, {{{200, 200}, {200, 100}}}).at(0).place.angle, 900);
  context_.SetLabelMode(LabelMode::kShield);
  const LabelRecord shield = LabelAlone(mcLineShape, mcShield, {{{300, 200}, {300, 100}}}).at(0);
  // A shield is centred on the middle of the line, (300 - 20, 150 - 5), without the offset of 2
  // and without the turn that a text gets.
  EXPECT_THAT(shield, LabelAt("a", {280, 145}));
  EXPECT_EQ(shield.place.angle, 0);
}

TEST_F(DrawContextTest, ALineOffersEightPlacesOverAllItsParts) {
  const std::vector<POINT> taken{{100, 100}, {200, 100}}, free{{100, 200}, {200, 200}};
  ASSERT_THAT(LabelAlone(mcLineShape, mcDefault, {taken}), SizeIs(1));
  // Eight parts at a taken place use up the tries, so the free ninth part is not reached. Once the
  // first part no longer counts, the free one is the eighth and gets the label at (150 - 20, 200 -
  // 10).
  PixelParts parts(8, taken);
  parts.push_back(free);
  EXPECT_THAT(LabelAlone(mcLineShape, mcDefault, parts), IsEmpty());
  parts[0] = {{100, 2}, {200, 2}};  // Its label would leave the view, and does not count.
  EXPECT_THAT(LabelAlone(mcLineShape, mcDefault, parts), ElementsAre(LabelAt("a", {130, 190})));
}

TEST_F(DrawContextTest, ASmallPolygonFallsBackOnItsCentroidByStyle) {
  const PixelParts small = Box(90, 90, 110, 110);
  EXPECT_THAT(LabelAlone(mcPolygonShape, mcDefault, small), IsEmpty());
  // Style 4 neither reserves the place nor respects it.
  EXPECT_THAT(LabelAlone(mcPolygonShape, 4, small), ElementsAre(LabelAt("a", {80, 95})));
  // This works although style 4 has just labelled the same spot, because that reserved nothing.
  // The repeat below fails, because mcPolygonCenter did reserve it.
  EXPECT_THAT(LabelAlone(mcPolygonShape, mcPolygonCenter, small),
              ElementsAre(LabelAt("a", {80, 95})));
  EXPECT_THAT(LabelAlone(mcPolygonShape, mcPolygonCenter, small), IsEmpty());
  EXPECT_THAT(LabelAlone(mcPolygonShape, 4, small), SizeIs(1));
  // A polygon without width gets no label even in style 4.
  EXPECT_THAT(LabelAlone(mcPolygonShape, 4, Box(50, 50, 50, 90)), IsEmpty());
}

TEST_F(DrawContextTest, DegenerateShapesAndAbsurdSizesGiveNoLabelOrOneInView) {
  constexpr LONG kMin = std::numeric_limits<LONG>::min(), kMax = std::numeric_limits<LONG>::max();
  const PixelParts shapes[] = {
      {},
      {{}},
      Dot(50, 50),
      Dot(kMin, kMax),
      {{{50, 50}, {50, 50}, {50, 50}}},
      {{{kMin, 150}, {kMax, 150}}},
      {{{kMin, kMin}, {kMax, kMax}, {kMax, kMin}, {kMin, kMax}, {kMin, kMin}}},
      Box(0, 0, 400, 300),
      Box(0, 0, 399, 299),
      Box(kMin, kMin, kMax, kMax),
  };
  const RECT views[] = {
      kView, {}, {9, 9, 0, 0}, {kMin, kMin, kMax, kMax}, {kMax - 9, kMax - 9, kMax, kMax}};
  int placed = 0;
  const auto label = [&](const RECT& view, ShapeType kind, const PixelParts& parts, SIZE size,
                         LONG extreme, int style) {
    // A new context for each of the 5 * 4 * 10 * 5 * 3 * 3 = 9000 combinations, so that no earlier
    // label stands in the way.
    CDrawContext context(view);
    context.SetLabelStyle(style);
    context.SetLabelMode((style & mcShield) == mcShield ? LabelMode::kShield : LabelMode::kText);
    context.SetLabelOffset({extreme, extreme});
    context.BeginLayer(kind);
    // The extreme value serves as offset and as symbol size, so plain sums with it in LONG could
    // overflow.
    context.DrawFeatureLabel(ShapeOf(parts), "a", size, *font_, {extreme, extreme});
    const CLabelList list = context.FlushDeferredLabels();
    for (const LabelRecord& record : list.records()) {
      // PtInRect holds for no point of an empty or reversed view, so such views must give no label
      // at all.
      EXPECT_TRUE(PtInRect(view, record.place.anchor));
      ++placed;
    }
  };
  for (const RECT& view : views) {
    for (const ShapeType kind : {mcPointShape, mcLineShape, mcPolygonShape, kEllipseShape}) {
      for (const PixelParts& parts : shapes) {
        for (const SIZE size :
             {SIZE{1, 1}, kSize, SIZE{kMax, 1}, SIZE{1, kMax}, SIZE{kMax, kMax}}) {
          for (const LONG extreme : {0, kMin, kMax}) {
            label(view, kind, parts, size, extreme, mcPolygonCenter | mcLabelShortLines);
            label(view, kind, parts, size, extreme, mcShield | mcLabelShortLines);
            label(view, kind, parts, size, extreme, mcPolygonCenter);
          }
        }
      }
    }
  }
  // Fails if nothing was placed, in which case the check in the loop would never have run.
  EXPECT_GT(placed, 0);
}

}  // namespace
}  // namespace orvane
