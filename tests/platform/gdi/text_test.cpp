/*
 * Checks how text is measured and drawn, through small helpers that select a font on a fresh white
 * page and return the page, its sketch or the size of the text. Most tests compare two results
 * that must be equal, or the bounds of the ink with the measured size, so few depend on exact
 * glyph shapes. Others try extreme fonts and texts, a process that has run out of file
 * descriptors, and several threads drawing at once.
 */
#include "platform/gdi/text.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/font/font_cache.h"
#include "platform/system/code_page.h"
#include "platform/system/rect.h"
#include "tests/support/descriptors.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

constexpr LONG kSide = 120;

LOGFONT Arial(LONG height) { return {.height = height, .face_name = "Arial"}; }

MemoryDC SurfaceWith(const LOGFONT& font) {
  MemoryDC surface = WhiteSurface(kSide, kSide);
  SelectObject(surface.handle(), font);
  return surface;
}

MemoryDC Written(const LOGFONT& font, std::string_view text, POINT at = {10, 10}) {
  MemoryDC surface = SurfaceWith(font);
  TextOut(surface.handle(), at.x, at.y, text);
  return surface;
}

Sketch Look(const LOGFONT& font, std::string_view text, POINT at = {10, 10}) {
  return SketchOf(Written(font, text, at).bitmap());
}

SIZE Measure(const LOGFONT& font, std::string_view text) {
  // The temporary surface lives until the end of the full expression, so its handle is still valid
  // during the call.
  return CalcTextRect(SurfaceWith(font).handle(), text);
}

TEST(Text, APositiveHeightIsTheCellsAndANegativeOneTheCharacters) {
  for (const LONG height : {1, 9, 12, 13, 40, 500}) {
    EXPECT_EQ(Measure(Arial(height), "x").cy, height);
  }
  // Of Arial's 2048 units, H takes 1479, i 455, the ascent 1854 and the descent 434.
  EXPECT_EQ(Measure(Arial(-2048), "Hi"), (SIZE{1479 + 455, 1854 + 434}));
  // At -2048 one font unit is one pixel, so the widths simply add up. A cell height of 1854 + 434
  // = 2288 selects the same size from the other direction.
  EXPECT_EQ(Measure(Arial(1854 + 434), "Hi"), (SIZE{1479 + 455, 1854 + 434}));
}

TEST(Text, WhatIsDrawnFillsWhatWasMeasured) {
  for (const LONG height : {10, 12, -12, 24}) {
    const SIZE size = Measure(Arial(height), "Hugh&M");
    // The text starts at (10, 10), so its last measured column is 9 + size.cx. The tolerances
    // allow for the space that glyphs leave at the sides and above.
    const RECT ink = PaintedBounds(Written(Arial(height), "Hugh&M").bitmap());
    EXPECT_NEAR(ink.left, 11, 1) << height;
    EXPECT_NEAR(ink.right, 9 + size.cx, 1) << height;
    EXPECT_NEAR(ink.top, 12, 2) << height;
    EXPECT_NEAR(ink.bottom, 9 + size.cy, 1) << height;
  }
  // The ampersand is measured as a character of its own and is not taken for a shortcut mark.
  EXPECT_GT(Measure(Arial(12), "a&b").cx, Measure(Arial(12), "ab").cx);
}

TEST(Text, OnlyTheAntialiasedQualityHasShades) {
  for (const LONG height : {12, 200}) {
    for (const auto quality : {PROOF_QUALITY, NONANTIALIASED_QUALITY, ANTIALIASED_QUALITY}) {
      const MemoryDC page = Written({.height = height, .quality = quality}, "So");
      // Pixels that are neither white nor black are shades. The page is full of plain pixels, 120
      // * 120 = 14400, unless the text was smoothed.
      const int plain = CountPixels(page.bitmap(), kWhite) + CountPixels(page.bitmap(), kBlack);
      EXPECT_EQ(plain < kSide * kSide, quality == ANTIALIASED_QUALITY) << height;
      EXPECT_FALSE(IsRectEmpty(PaintedBounds(page.bitmap())));
    }
  }
}

TEST(Text, StylesChangeTheLook) {
  const auto ink = [](const LOGFONT& font, std::string_view text) {
    return PaintedBounds(Written(font, text).bitmap());
  };
  // The copies are made before the weight is set below, so the italic, underlined and struck fonts
  // have the regular weight.
  LOGFONT bold = Arial(-20), italic = bold, underlined = bold, struck = bold;
  bold.weight = FW_BOLD;
  italic.italic = underlined.underline = struck.strike_out = true;
  EXPECT_GT(Width(ink(bold, "l")), Width(ink(Arial(-20), "l")));
  EXPECT_GT(Width(ink(italic, "l")), Width(ink(bold, "l")));

  // Two spaces leave no ink of their own, so the bounds are those of the underline or the
  // strike-out alone. The x has no descender, which puts its bottom at the baseline.
  const RECT letter = ink(Arial(-20), "x"), below = ink(underlined, "  ");
  const RECT through = ink(struck, "  ");
  EXPECT_EQ(Width(below), Measure(underlined, "  ").cx);
  EXPECT_GT(below.top, letter.bottom);
  EXPECT_TRUE(through.top > letter.top && through.bottom < letter.bottom);
}

TEST(Text, AQuarterTurnIsCounterClockwiseAboutTheTopLeftCorner) {
  LOGFONT font = Arial(16);
  font.underline = true;
  const RECT upright = PaintedBounds(Written(font, "Lyon", {0, 0}).bitmap());
  // Escapements count tenths of a degree counter-clockwise, so 900 and -2700 are the same quarter
  // turn.
  for (const LONG escapement : {900, -2700}) {
    font.escapement = escapement;
    // The turn takes the point (x, y) to (y, 100 - x). Upright bounds of {1, 2, 40, 15} would
    // become {2, 60, 15, 99}.
    EXPECT_EQ(PaintedBounds(Written(font, "Lyon", {0, 100}).bitmap()),
              (RECT{upright.top, 100 - upright.right, upright.bottom, 100 - upright.left}));
  }
}

TEST(Text, LinesAreSplitAtEveryKindOfBreakAndAligned) {
  const LOGFONT font = Arial(14);
  const LONG narrow = Measure(font, "to").cx, wide = Measure(font, "Lisbon").cx;
  // A carriage return with its line feed is one break, and either alone is one too. The break at
  // the end opens an empty fourth line, which still counts towards the height.
  EXPECT_EQ(Measure(font, "to\r\nLisbon\nto\r"), (SIZE{wide, 4 * 14}));
  EXPECT_EQ(Measure(font, ""), SIZE{});
  // This measurement does not split lines: the break takes no width, and both words stand in a
  // single line.
  EXPECT_EQ(GetTextExtentPoint(SurfaceWith(font).handle(), "to\nto"), (SIZE{2 * narrow, 14}));

  const std::pair<TextFormat, int> halves_of_spare[] = {
      {DT_LEFT, 0}, {DT_CENTER, 1}, {DT_RIGHT, 2}};
  for (const auto& [format, halves] : halves_of_spare) {
    const MemoryDC page = SurfaceWith(font);
    // Returns the height of both lines, 2 * 14 = 28.
    EXPECT_EQ(DrawText(page.handle(), "to\r\nLisbon", {5, 7, 105, 50}, format), 28);
    // The rectangle is 100 wide. A word of 30 leaves 70 to spare and starts at 5, 40 or 75 for 0,
    // 1 or 2 halves.
    const MemoryDC expected = Written(font, "to", {5 + (100 - narrow) * halves / 2, 7});
    TextOut(expected.handle(), 5 + (100 - wide) * halves / 2, 21, "Lisbon");
    EXPECT_EQ(SketchOf(page.bitmap()), SketchOf(expected.bitmap()));
  }
}

TEST(Text, CharactersComeFromTheCodePageAndFromOtherFacesWhenNeeded) {
  // The byte FC alone is not valid UTF-8 and is read from the code page as the same letter.
  EXPECT_EQ(Look(Arial(20), "Z\xFCrich"), Look(Arial(20), "Zürich"));
  const Sketch missing = Look(Arial(20), "\U0010FFF0");
  // Two private-use characters look alike because both get the sign for a missing glyph. The
  // snowman must differ from it.
  EXPECT_EQ(Look(Arial(20), "\U0010FFF1"), missing);
  EXPECT_NE(Look(Arial(20), "☃"), missing);
}

TEST(Text, TheWingdingsMarkerIsAFilledCircle) {
  const MemoryDC page = Written({.height = -40, .face_name = "Wingdings"}, "l");
  const RECT ink = PaintedBounds(page.bitmap());
  EXPECT_GT(Width(ink), 15);
  EXPECT_NEAR(Width(ink), Height(ink), 1);
  // A filled circle covers pi / 4 = 0.785 of its bounding square. A ring or a square would fall
  // outside the tolerance.
  EXPECT_NEAR(CountPixels(page.bitmap(), kBlack) / double(Width(ink) * Height(ink)), 0.785, 0.04);
}

TEST(Text, GlyphsOfAnySizeAreCutAtTheClipRectangle) {
  for (const LONG height : {60, 300}) {
    // The text starts above and to the left of the page, so its glyphs cross the borders of the
    // page as well as those of the clip.
    const POINT at{-height / 4, -height / 3};
    const Sketch whole = Look(Arial(height), "SW", at);
    const MemoryDC page = SurfaceWith(Arial(height));
    IntersectClipRect(page.handle(), {0, 10, 30, 40});
    TextOut(page.handle(), at.x, at.y, "SW");
    Sketch expected(kSide, std::string(kSide, '.'));
    // Only columns 0 to 29 of rows 10 to 39 are taken from the unclipped picture; the rest must
    // stay white.
    for (int y = 10; y < 40; ++y) expected[y].replace(0, 30, whole[y], 0, 30);
    EXPECT_EQ(SketchOf(page.bitmap()), expected);
    // Without ink in the window, two blank pictures would compare equal and prove nothing.
    EXPECT_GT(CountPixels(page.bitmap(), kBlack), 0);
  }
}

TEST(Text, AbsurdFontsAndEndlessTextsAreHarmless) {
  constexpr LONG kMin = std::numeric_limits<LONG>::min(), kMax = std::numeric_limits<LONG>::max();
  // Combining accents take no room of their own, so 20000 of them pile up in one place. The other
  // text holds the first 9000 code units, including zero and the control characters.
  std::u16string accents(20'000, u'\u0301'), everything;
  for (char16_t c = 0; c < 9000; ++c) everything += c;
  const std::string texts[] = {std::string(300'000, 'W'), WideToAnsi(accents)};
  for (const LONG height : {kMin, -1, 0, 5000, kMax}) {
    const MemoryDC page = SurfaceWith({height, height, height, true, true, true});
    SetBkMode(page.handle(), OPAQUE);
    for (const std::string& text : texts) {
      EXPECT_TRUE(TextOut(page.handle(), -2000, -2000, text));
      // The corners are at opposite limits and reversed, so the width of this rectangle does not
      // fit a LONG.
      EXPECT_GT(DrawText(page.handle(), text, {kMax, kMin, kMin, kMax}, DT_RIGHT), 0);
    }
  }
  // The true width is far beyond a LONG and must stop at its maximum instead of wrapping round.
  EXPECT_EQ(Measure(Arial(kMax), texts[0]).cx, kMax);
  EXPECT_GT(Measure({.face_name = std::string(9999, '\xFF')}, WideToAnsi(everything)).cx, 9000);
}

TEST(TextDeathTest, FontsAskedForWhileDescriptorsRanOutAreFoundOnceTheyAreBack) {
  // In this style the test binary is started again for the death test, so fonts read by earlier
  // tests are not already in memory.
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A new process, that has read no font yet.
  const auto check = [](bool holds, const char* what) {
    if (!holds) std::fprintf(stderr, "%s\n", what);
    return holds;
  };
  const auto drawn = [](const Sketch& sketch) {
    return std::ranges::any_of(sketch,
                               [](const std::string& row) { return row.find('#') != row.npos; });
  };
  const auto recovers = [&] {
    // Of Arial's 2048 units, H takes 1479, i 455, the ascent 1854 and the descent 434.
    constexpr SIZE kHi{1479 + 455, 1854 + 434};
    // The thread's cache, without a font in it: UBSan checks the first call on each kind of object
    // through a pipe, and would report this one were it made while no descriptor is left.
    FontCache::OfThisThread();
    bool ok = true;
    {
      // Descriptors are short only while this object lives. The same two calls are repeated after
      // the block, and they succeed only if the earlier failure was not remembered.
      const DescriptorsRunOut exhausted;
      // The checks are combined with &=, which does not stop at the first failure, so every one
      // that fails prints its message.
      ok &= check(Measure(Arial(-2048), "Hi").cx == 0, "measured without the catalogue");
      ok &= check(!drawn(Look(Arial(20), "Hi")), "drawn without the catalogue");
    }
    ok &= check(Measure(Arial(-2048), "Hi") == kHi, "not measured once descriptors are back");
    ok &= check(drawn(Look(Arial(20), "Hi")), "not drawn once descriptors are back");

    // A character of another face, whose file could not be opened.
    const Sketch missing = Look(Arial(20), "\U0010FFF0");
    {
      // Arial has been read by now, so the sign for a missing glyph can still be drawn. Only the
      // face that has the snowman needs a new descriptor.
      const DescriptorsRunOut exhausted;
      ok &= check(Look(Arial(20), "☃") == missing, "another face opened without descriptors");
    }
    ok &= check(Look(Arial(20), "☃") != missing, "another face not opened once they are back");
    return ok;
  };
  // The lambda runs in the child process, whose exit code alone carries the result back: 0 if all
  // checks held, otherwise 1.
  EXPECT_EXIT(std::exit(recovers() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Text, ThreadsThatUseMoreFontsThanTheyKeepStillDrawTheSame) {
  const Sketch expected = Look(Arial(12), "Oslo");
  // Declared after the expected sketch and so destroyed before it. The destructor joins the
  // threads, which keeps the captured reference valid for as long as they run.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      EXPECT_EQ(Look(Arial(12), "Oslo"), expected);
      for (LONG i = 0; i < 70; ++i) {
        // Height, escapement and face name all change with i, so each of the 70 rounds asks for a
        // different font. The first font may have been dropped by the end and must then be loaded
        // again with the same look.
        Written({.height = 60 + i,
                 .escapement = i,
                 .quality = ANTIALIASED_QUALITY,
                 .face_name = std::to_string(i)},
                "@&%WMQ", {-100, 0});
      }
      EXPECT_EQ(Look(Arial(12), "Oslo"), expected);
    });
  }
}

}  // namespace
}  // namespace orvane::test
