/*
 * Draws label records onto a 240 x 240 memory surface and reduces the result to the box of the
 * changed pixels. The tests compare that box with the rectangle reserved for a label, or with the
 * box of another drawing. Measuring and drawing share one font object, so its settings have to be
 * final before a text is measured. A drawer that paints nothing records what the list asks of it,
 * so that only text leaves ink.
 */
#include "map/labeling/label_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "labels/along_line_label_generator.h"
#include "platform/gdi/memory_dc.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

constexpr LONG kSide = 240;
constexpr RECT kSurface{0, 0, kSide, kSide};

/// The box of the pixels that drawing `labels` on a black surface changes.
RECT InkOf(std::vector<LabelRecord> labels) {
  const MemoryDC surface = *MemoryDC::Create(kSide, kSide);
  CLabelList(std::move(labels)).Draw({surface.handle()});
  // Starts inside out, so the first changed pixel sets all four sides: one at (5, 7) gives {5, 7,
  // 6, 8}. If nothing is drawn, it stays {240, 240, 0, 0}.
  RECT ink{kSide, kSide, 0, 0};
  for (LONG y = 0; y < kSide; ++y) {
    for (LONG x = 0; x < kSide; ++x) {
      if (surface.bitmap().GetPixel(x, y) == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

/// Paints nothing, and remembers where and how large it was last asked to.
class RecordingDrawer : public CDrawer {
 public:
  RecordingDrawer() : CDrawer(8) {}
  void DrawPoint(const CDrawTarget&, POINT point) const override {
    centre = point;
    size = GetSize();
  }

  // Mutable because DrawPoint is const.
  mutable POINT centre;
  mutable SIZE size;
};

class LabelListTest : public testing::Test {
 protected:
  LabelListTest() {
    // Must not be black, as InkOf takes a pixel of value 0 for untouched.
    font_->settings().color = RGB(255, 0, 0);
    font_->settings().face.height = 16;
  }

  SIZE Measure(std::string_view text) {
    const MemoryDC surface = *MemoryDC::Create(2, 2);
    // Named so that it lives until the text has been measured.
    const CActiveFont active({surface.handle()}, font_.get());
    return font_->MeasureText({surface.handle()}, text);
  }

  ComPtr<CFontData> font_ = MakeRef<CFontData>();
};

TEST_F(LabelListTest, ATurnedLabelStaysInItsReservedRectangleAtEveryAngle) {
  CAlongLineLabelGenerator generator({0, 0, kSide - 1, kSide - 1});
  generator.SetMargin(1);
  for (const auto& [text, outline] :
       {std::pair("Weeping Willow Way", true), {"Åland\nFerry Quay", false}}) {
    font_->settings().outline = outline;
    const SIZE size = Measure(text);
    for (int degrees = 0; degrees < 360; ++degrees) {
      const double radians = degrees * std::numbers::pi / 180;
      const POINT end{LONG(120 + 100 * std::cos(radians)), LONG(120 + 100 * std::sin(radians))};
      // The two ends mirror each other about (120, 120): at 0 degrees the line runs from (20, 120)
      // to (220, 120). Odd degrees shift the start by one pixel, which varies the slope a little.
      const POINT line[] = {{kSide - end.x + degrees % 2, kSide - end.y}, end};
      const LabelCandidate place = generator.MakeCandidates(line, size, 0, 1, false)[0];
      SCOPED_TRACE(testing::Message() << text << " at " << degrees << ", outline " << outline);
      const RECT ink = InkOf({{text, size, place, font_}});
      ASSERT_TRUE(ContainsRect(place.rect, ink));

      // It is not cut to fit, beyond a pixel of its outline.
      const RECT uncut = InkOf({{text, size, {kSurface, place.anchor, place.angle}, font_}});
      ASSERT_TRUE(ContainsRect(InflateRect(place.rect, outline, outline), uncut));
    }
  }
}

TEST_F(LabelListTest, EachLabelHasItsOwnAngleAndTheFontIsLeftUpright) {
  const SIZE size = Measure("Harbour");
  const LabelRecord level{"Harbour", size, {kSurface, {20, 20}, 0}, font_};
  // The angle is in tenths of a degree, so 900 makes the text run straight up from its anchor.
  const LabelRecord upwards{"Harbour", size, {kSurface, {150, 220}, 900}, font_};
  const RECT first = InkOf({level}), second = InkOf({upwards});
  EXPECT_GT(Height(second), 2 * Width(second));
  EXPECT_EQ(InkOf({level, upwards}), (RECT{first.left, first.top, second.right, second.bottom}));
  EXPECT_EQ(font_->settings().face.escapement, 0);
}

TEST_F(LabelListTest, AShieldIsStretchedOverTheBoxAndItsTextCentredInIt) {
  font_->settings().alignment = mcCenter;
  const auto shield = MakeRef<RecordingDrawer>();
  for (const char* text : {"M25", "A\n303"}) {
    const SIZE size = Measure(text);
    // Half of the spare room goes before the text: one 31 wide would start at 100 + (61 - 31) / 2
    // = 115.
    const POINT centred{100 + (61 - size.cx) / 2, 100 + (51 - size.cy) / 2};
    EXPECT_EQ(InkOf({{text, {61, 51}, {kSurface, {100, 100}}, font_, shield}}),
              InkOf({{text, size, {kSurface, centred}, font_}}));
  }
  // The middle of the box in whole pixels: 100 + 61 / 2 = 130 and 100 + 51 / 2 = 125.
  EXPECT_EQ(shield->centre, (POINT{130, 125}));
  EXPECT_EQ(shield->size, (SIZE{61, 51}));
  // The stretching lasts only for the drawing; the drawer has its own size again afterwards.
  EXPECT_EQ(shield->GetSize(), (SIZE{8, 8}));
}

}  // namespace
}  // namespace orvane
