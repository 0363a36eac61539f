/*
 * Sets up a CFont through its COM interface and checks the text that its CFontData paints. Paint
 * and the put_ calls work on the same font, so a change shows in the next picture. Most
 * expectations come from comparing two pictures or a picture with a measured size, so that no
 * glyph shapes are written down here.
 */
#include "map/fonts/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "platform/system/rect.h"
#include "tests/support/objects.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

class Font : public testing::Test {
 protected:
  /// A white canvas on which `draw` has used the font.
  MemoryDC Paint(auto draw) {
    MemoryDC surface = WhiteSurface(100, 100);
    const CDrawTarget target{surface.handle()};
    const CActiveFont active(target, font_->data().get());
    draw(*font_->data(), target);
    return surface;
  }

  MemoryDC PaintText(std::string_view text) {
    return Paint([&](CFontData& font, auto& target) { font.DrawText(target, {50, 50}, text); });
  }

  SIZE Measure(std::string_view text) {
    return {Get(font_, &ICFont::GetStringWidth, Text(text)),
            Get(font_, &ICFont::GetStringHeight, Text(text))};
  }

  ComPtr<CFont> font_ = MakeRef<CFont>();
};

// Compares full colours, which tells apart the blended shades of smoothed text. The second bitmap
// must be at least as high as the first.
bool SamePixels(const Bitmap& one, const Bitmap& other) {
  for (LONG y = 0; y < one.height(); ++y) {
    if (!std::ranges::equal(one.Row(y), other.Row(y))) return false;
  }
  return true;
}

TEST_F(Font, StartsAsPlainBlackArial) {
  EXPECT_EQ(Get(font_, &ICFont::get_Name), "Arial");
  EXPECT_EQ(Get(font_, &ICFont::get_Size), 12);
  EXPECT_EQ(Get(font_, &ICFont::get_Color), 0);
  EXPECT_EQ(Get(font_, &ICFont::get_OutlineColor), 16777215);
  EXPECT_EQ(Get(font_, &ICFont::get_Charset), 1);
  EXPECT_EQ(Get(font_, &ICFont::get_Alignment), mcLeft);
}

TEST_F(Font, ChangesItsLookWithEachSwitch) {
  const Sketch plain = SketchOf(PaintText("Oslo").bitmap());
  // Red makes the outline visible on the white canvas.
  font_->put_OutlineColor(kRed);
  for (const auto& [get, put] : {std::pair{&ICFont::get_Bold, &ICFont::put_Bold},
                                 {&ICFont::get_Italic, &ICFont::put_Italic},
                                 {&ICFont::get_StrikeThrough, &ICFont::put_StrikeThrough},
                                 {&ICFont::get_Underline, &ICFont::put_Underline},
                                 {&ICFont::get_Outline, &ICFont::put_Outline},
                                 {&ICFont::get_Antialias, &ICFont::put_Antialias}}) {
    // 256 is not VARIANT_TRUE and its low byte is zero, so a switch has to treat any non-zero
    // value as on. Switching off again must bring back the plain picture, which also gives the
    // next switch a clean start.
    EXPECT_FALSE(Get(font_, get));
    (*font_.*put)(256);
    EXPECT_TRUE(Get(font_, get));
    EXPECT_NE(SketchOf(PaintText("Oslo").bitmap()), plain);
    (*font_.*put)(VARIANT_FALSE);
    EXPECT_EQ(SketchOf(PaintText("Oslo").bitmap()), plain);
  }
}

TEST_F(Font, CutsItsNameToWholeCharactersAndItsCharsetToAByte) {
  // 31 characters stay, the thirty letters and the é, which must come through whole.
  font_->put_Name(Text(std::string(30, 'a') + "éxyz"));
  EXPECT_EQ(Get(font_, &ICFont::get_Name), std::string(30, 'a') + "é");
  font_->put_Name(nullptr);
  EXPECT_EQ(Get(font_, &ICFont::get_Name), "");
  // A byte keeps 258 - 256 = 2.
  font_->put_Charset(258);
  EXPECT_EQ(Get(font_, &ICFont::get_Charset), 2);
}

TEST_F(Font, MeasuresTheBoxThatItsTextFills) {
  font_->put_Size(20);
  const SIZE size = Measure("Hg");
  const RECT ink = PaintedBounds(PaintText("Hg").bitmap());
  EXPECT_EQ(size.cy, 20);
  EXPECT_TRUE(ContainsRect(RectAt({50, 50}, size), ink));
  // Glyphs have some blank space at their sides, so the measured box may be up to 4 pixels wider
  // than the ink.
  EXPECT_GE(Width(ink), size.cx - 4);
  // Two lines are as wide as the wider one and 2 times 20 high. The outline then adds one pixel in
  // all to width and height, not one on either side.
  EXPECT_EQ(Measure("Hg\r\nI"), (SIZE{size.cx, 40}));
  font_->put_Outline(VARIANT_TRUE);
  EXPECT_EQ(Measure("Hg"), (SIZE{size.cx + 1, 21}));
}

TEST_F(Font, RingsEveryPixelOfItsTextWithTheOutline) {
  font_->put_Color(kBlue);
  font_->put_OutlineColor(kRed);
  Sketch expected = SketchOf(PaintText("Rome").bitmap());
  for (int y = 1; y < 99; ++y) {
    for (int x = 1; x < 99; ++x) {
      if (expected[y][x] != 'b') continue;
      for (int i = 0; i < 9; ++i) {
        // The nine values of i walk the 3 by 3 block around a text pixel: i = 5 gives row y and
        // column x + 1. Only white pixels turn red, so the text stays blue, and red pixels are not
        // spread further. The loops keep one pixel off the edges so that the block stays on the
        // canvas.
        char& neighbor = expected[y - 1 + i / 3][x - 1 + i % 3];
        if (neighbor == '.') neighbor = 'r';
      }
    }
  }
  font_->put_Outline(VARIANT_TRUE);
  const MemoryDC outlined = PaintText("Rome");
  EXPECT_GT(CountPixels(outlined.bitmap(), kRed), 0);
  EXPECT_EQ(SketchOf(outlined.bitmap()), expected);
}

TEST_F(Font, DrawsTheOutlineAtItsShiftsInTheOrderOfEachWayOfDrawing) {
  // A smoothed halo pixel that several shifts cover is blended once for each, rounding each time,
  // so the order of the shifts shows in the pixels.
  constexpr POINT kAtAPoint[]{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  // The same eight shifts as above in another order.
  constexpr POINT kInARectangle[]{{0, -1},  {0, 1},  {1, 0},  {-1, 0},
                                  {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  using Draw = void (*)(const CFontData&, const CDrawTarget&, POINT);
  const Draw at_a_point = [](const CFontData& font, const CDrawTarget& target, POINT shift) {
    font.DrawText(target, OffsetPoint({20, 40}, shift.x, shift.y), "Quito");
  };
  const Draw in_a_rectangle = [](const CFontData& font, const CDrawTarget& target, POINT shift) {
    font.DrawTextAligned(target, "Quito", OffsetRect({20, 40, 90, 70}, shift.x, shift.y));
  };
  font_->put_Size(19);
  font_->put_Antialias(VARIANT_TRUE);
  font_->put_Color(kBlue);
  font_->put_OutlineColor(RGB(200, 40, 0));
  // The halo as nine draws without an outline: the outline colour at each shift in turn, then the
  // text's own colour where the text stands.
  const auto by_hand = [&](Draw draw, std::span<const POINT> shifts) {
    return Paint([&](CFontData& font, const CDrawTarget& target) {
      // This runs after CActiveFont has selected the font, so the colour set here is the one in
      // the device context when the text is drawn.
      SetTextColor(target.dc, RGB(200, 40, 0));
      for (const POINT shift : shifts) draw(font, target, shift);
      SetTextColor(target.dc, kBlue);
      draw(font, target, {});
    });
  };
  for (const auto& [draw, shifts, other_shifts] :
       {std::tuple{at_a_point, std::span(kAtAPoint), std::span(kInARectangle)},
        {in_a_rectangle, std::span(kInARectangle), std::span(kAtAPoint)}}) {
    const MemoryDC expected = by_hand(draw, shifts);
    // Makes sure that the order shows in this text at all; otherwise the comparison below could
    // not tell the two orders apart.
    ASSERT_FALSE(SamePixels(expected.bitmap(), by_hand(draw, other_shifts).bitmap()));
    // The outline is on for this one picture, since the hand-made halo of the next round needs it
    // off.
    font_->put_Outline(VARIANT_TRUE);
    const MemoryDC outlined =
        Paint([&](CFontData& font, const CDrawTarget& target) { draw(font, target, {}); });
    font_->put_Outline(VARIANT_FALSE);
    EXPECT_TRUE(SamePixels(outlined.bitmap(), expected.bitmap())) << (draw == in_a_rectangle);
  }
}

TEST_F(Font, AlignsItsLinesInARectangle) {
  // The rectangle runs from x = 10 to 90, so this is the blank width that alignment has to share
  // out.
  const LONG spare = 80 - Measure("Bern").cx;
  // PaintText puts the text at x = 50; moved by 40, the ink stands where left alignment should put
  // it. The unknown alignment 9 is expected there, too.
  const RECT ink = OffsetRect(PaintedBounds(PaintText("Bern").bitmap()), -40, 0);
  for (const auto& [alignment, shift] :
       {std::pair{mcLeft, 0}, {mcRight, spare}, {mcCenter, spare / 2}, {TextAlign{9}, 0}}) {
    font_->put_Alignment(alignment);
    const MemoryDC surface = Paint([](CFontData& font, auto& target) {
      font.DrawTextAligned(target, "Bern", {10, 50, 90, 70});
    });
    EXPECT_EQ(PaintedBounds(surface.bitmap()), OffsetRect(ink, shift, 0)) << alignment;
  }
}

TEST_F(Font, TurnsItsTextAboutTheTopLeftCorner) {
  font_->data()->SetRotation(900);
  const RECT ink = PaintedBounds(PaintText("Lisbon").bitmap());
  // 900 tenths of a degree are a quarter turn, so the text climbs from (50, 50), and its height of
  // 12 becomes a width from 50 to 62.
  EXPECT_EQ(IntersectRect(ink, {50, 10, 62, 51}), ink);
  EXPECT_GT(Height(ink), 20);
}

}  // namespace
}  // namespace orvane::test
