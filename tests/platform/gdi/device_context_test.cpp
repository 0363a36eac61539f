/*
 * Checks the surface and state behind a device context: how pixels lie in memory, which sizes and
 * handles are refused, and how saved states nest. The state test paints through changing origins,
 * clips and pens, then reads the sketch to see which of them applied to each stroke.
 */
#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/memory_dc.h"
#include "platform/gdi/text.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using ::testing::ElementsAre;

TEST(DeviceContext, RowsAreBottomUpBlueFirstAndPadded) {
  const MemoryDC surface = MemoryDC::Create(1, 2).value();
  // A row of one pixel takes 3 bytes and 1 of padding. The top row is stored last, so this pixel
  // fills bytes 4 to 6 in the order blue, green, red.
  SetPixel(surface.handle(), 0, 0, RGB(1, 2, 3));
  const auto bits = surface.bitmap().bits();
  EXPECT_THAT(std::vector(bits.begin(), bits.end()), ElementsAre(0, 0, 0, 0, 3, 2, 1, 0));
}

TEST(DeviceContext, ImpossibleSizesAreRefused) {
  constexpr LONG kMax = std::numeric_limits<LONG>::max();
  // The last size has 2^32 pixels, a product that wraps to 0 in 32 bits.
  for (const SIZE size : {SIZE{0, 10}, {10, -1}, {kMax, kMax}, {kMax, 1}, {65536, 65536}}) {
    EXPECT_FALSE(MemoryDC::Create(size.cx, size.cy)) << size.cx << " x " << size.cy;
  }
}

TEST(DeviceContext, BadAndStaleHandlesReachNoSurface) {
  // The temporary surface dies at the end of this statement, which makes its handle stale. The
  // successor is created afterwards, so that paint reaching a reused place would show on it.
  const HDC stale = WhiteSurface(4, 4).handle();
  const MemoryDC successor = WhiteSurface(4, 4);
  for (const HDC dc : {stale, HDC{}, HDC{-1}, HDC{123456789}}) {
    EXPECT_FALSE(FillSolidRect(dc, {0, 0, 4, 4}, kRed));
    EXPECT_FALSE(Line(dc, {0, 0}, {4, 4}));
    EXPECT_FALSE(TextOut(dc, 0, 0, "M"));
    EXPECT_FALSE(BitBlt(successor.handle(), {0, 0, 4, 4}, dc, {}));
    EXPECT_FALSE(SavedDC(dc));
    EXPECT_EQ(CalcTextRect(dc, "M"), SIZE{});
  }
  EXPECT_EQ(CountPixels(successor.bitmap(), kWhite), 16);
}

TEST(DeviceContext, OriginsAndClipsNestAndTheGuardsUndoThem) {
  const MemoryDC surface = WhiteSurface(8, 2);
  const HDC dc = surface.handle();
  {
    const SavedDC outer(dc);
    SelectObject(dc, Pen{.color = kGreen});
    OffsetViewportOrg(dc, 2, 0);
    // In surface coordinates this clip is columns 2 to 5 of row 0. The second one starts at column
    // 4 and can only narrow it, which leaves columns 4 and 5 for the red fill.
    IntersectClipRect(dc, {0, 0, 4, 1});
    Line(dc, {-9, 0}, {9, 0});
    SaveDC(dc);  // Never restored: the outer guard drops it.
    EXPECT_EQ(OffsetViewportOrg(dc, 2, 0), (POINT{2, 0}));
    IntersectClipRect(dc, {0, 0, 9, 9});
    FillSolidRect(dc, {-9, -9, 9, 9}, kRed);
  }
  // Both saved states are gone, so there is nothing to restore. The lines that follow use
  // unshifted coordinates in row 1, outside the former clip, and the last one is black again.
  EXPECT_FALSE(RestoreDC(dc, 1));
  {
    const SelectedObject selected(dc, Pen{.color = kBlue});
    Line(dc, {0, 1}, {2, 1});
  }
  Line(dc, {6, 1}, {8, 1});
  EXPECT_THAT(SketchOf(surface.bitmap()), ElementsAre("..ggrr..", "bb....##"));
}

}  // namespace
}  // namespace orvane::test
