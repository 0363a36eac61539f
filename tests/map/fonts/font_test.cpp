#include "map/fonts/font.h"

#include <gtest/gtest.h>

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
  font_->put_OutlineColor(kRed);
  for (const auto& [get, put] : {std::pair{&ICFont::get_Bold, &ICFont::put_Bold},
                                 {&ICFont::get_Italic, &ICFont::put_Italic},
                                 {&ICFont::get_StrikeThrough, &ICFont::put_StrikeThrough},
                                 {&ICFont::get_Underline, &ICFont::put_Underline},
                                 {&ICFont::get_Outline, &ICFont::put_Outline},
                                 {&ICFont::get_Antialias, &ICFont::put_Antialias}}) {
    EXPECT_FALSE(Get(font_, get));
    (*font_.*put)(256);
    EXPECT_TRUE(Get(font_, get));
    EXPECT_NE(SketchOf(PaintText("Oslo").bitmap()), plain);
    (*font_.*put)(VARIANT_FALSE);
    EXPECT_EQ(SketchOf(PaintText("Oslo").bitmap()), plain);
  }
}

TEST_F(Font, CutsItsNameToWholeCharactersAndItsCharsetToAByte) {
  font_->put_Name(Text(std::string(30, 'a') + "éxyz"));
  EXPECT_EQ(Get(font_, &ICFont::get_Name), std::string(30, 'a') + "é");
  font_->put_Name(nullptr);
  EXPECT_EQ(Get(font_, &ICFont::get_Name), "");
  font_->put_Charset(258);
  EXPECT_EQ(Get(font_, &ICFont::get_Charset), 2);
}

TEST_F(Font, MeasuresTheBoxThatItsTextFills) {
  font_->put_Size(20);
  const SIZE size = Measure("Hg");
  const RECT ink = PaintedBounds(PaintText("Hg").bitmap());
  EXPECT_EQ(size.cy, 20);
  EXPECT_TRUE(ContainsRect(RectAt({50, 50}, size), ink));
  EXPECT_GE(Width(ink), size.cx - 4);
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

TEST_F(Font, AlignsItsLinesInARectangle) {
  const LONG spare = 80 - Measure("Bern").cx;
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
  EXPECT_EQ(IntersectRect(ink, {50, 10, 62, 51}), ink);
  EXPECT_GT(Height(ink), 20);
}

}  // namespace
}  // namespace orvane::test
