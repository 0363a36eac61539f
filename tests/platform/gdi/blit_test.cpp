/*
 * Checks how pictures are copied onto surfaces by comparing sketches, in which one character
 * stands for one pixel. Quarters supplies a 2 by 2 source of four different colours, so a wrong
 * offset, scale or mirroring shows as a misplaced letter. Targets mostly start white, where a dot
 * means that nothing was painted.
 */
#include "platform/gdi/blit.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using ::testing::ElementsAre;

/// Red and green above blue and black.
MemoryDC Quarters() {
  // The fourth pixel is never set: a new surface is zeroed, which makes it black.
  MemoryDC quarters = MemoryDC::Create(2, 2).value();
  SetPixel(quarters.handle(), 0, 0, kRed);
  SetPixel(quarters.handle(), 1, 0, kGreen);
  SetPixel(quarters.handle(), 0, 1, kBlue);
  return quarters;
}

TEST(Blit, PicturesAreStretchedMirroredAndClipped) {
  constexpr LONG kFar = std::numeric_limits<LONG>::max();
  const std::pair<RECT, Sketch> cases[] = {
      {{1, 0, 3, 2}, {".rg.", ".b#.", "...."}},
      {{-1, -1, 1, 1}, {"#...", "....", "...."}},
      {{0, 0, 4, 4}, {"rrgg", "rrgg", "bb##"}},
      {{2, 2, 0, 0}, {"#b..", "gr..", "...."}},
      {{1, 1, 1, 3}, {"....", "....", "...."}},
      {{2 - kFar, 2 - kFar, kFar, kFar}, {"rggg", "b###", "b###"}},
  };
  for (const auto& [target, expected] : cases) {
    const MemoryDC surface = WhiteSurface(4, 3);
    // The last target is wider than a LONG can hold. Its middle lies at (2 - kFar + kFar) / 2 = 1,
    // so column 0 shows the left half of the source and the later columns the right half.
    StretchDIBits(surface.handle(), target, Quarters().bitmap());
    EXPECT_EQ(SketchOf(surface.bitmap()), expected);
  }
}

TEST(Blit, TheTransparentColourIsLeftOut) {
  const MemoryDC surface = WhiteSurface(4, 2);
  TransparentBlt(surface.handle(), {0, 0, 4, 2}, Quarters().bitmap(), kRed);
  EXPECT_THAT(SketchOf(surface.bitmap()), ElementsAre("..gg", "bb##"));
}

TEST(Blit, BlendingRoundsToTheNearestValue) {
  const std::pair<BYTE, COLORREF> cases[] = {
      {0, RGB(10, 200, 255)}, {127, RGB(132, 100, 128)}, {255, kRed}};
  for (const auto& [alpha, expected] : cases) {
    const MemoryDC surface = WhiteSurface(2, 2);
    FillSolidRect(surface.handle(), {0, 0, 2, 2}, RGB(10, 200, 255));
    // At 127 the red is (10 * 128 + 255 * 127) / 255 = 132.02, giving 132, and the green 200 * 128
    // / 255 = 100.4, giving 100.
    AlphaBlend(surface.handle(), {0, 0, 2, 2}, Quarters().bitmap(), alpha);
    EXPECT_EQ(surface.bitmap().GetPixel(0, 0), expected);
  }
}

TEST(Blit, BlocksAreCopiedInEachContextsCoordinatesEvenWhenTheyOverlap) {
  const MemoryDC quarters = Quarters(), surface = WhiteSurface(4, 3);
  OffsetViewportOrg(quarters.handle(), 1, 0);
  // With the origin at 1, logical x = -2 is source column -1. The picture lands in columns 1 and
  // 2, and columns without a source pixel stay white.
  BitBlt(surface.handle(), {0, 0, 4, 3}, quarters.handle(), {-2, 0});
  EXPECT_THAT(SketchOf(surface.bitmap()), ElementsAre(".rg.", ".b#.", "...."));
  // Row 1 is both read and written. Were it overwritten before row 2 is filled from it, row 2
  // would show red and green.
  BitBlt(surface.handle(), {1, 1, 4, 3}, surface.handle(), {0, 0});
  EXPECT_THAT(SketchOf(surface.bitmap()), ElementsAre(".rg.", "..rg", "..b#"));
}

}  // namespace
}  // namespace orvane::test
