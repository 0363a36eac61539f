/*
 * Builds legends row by row and checks their size, their pixels on a map and the pictures they
 * encode. The expected numbers follow from one layout: a margin of 4 on each side, icons of 20 x
 * 16, a gap of 6 before the text and 5 between rows. A legend has no size until it is calculated,
 * either on request or when the first picture is made.
 */
#include "map/legend/legend.h"

#include <gtest/gtest.h>

#include <limits>

#include "map/map.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

class Legend : public testing::Test {
 protected:
  LONG AddText(std::string_view text) {
    const LONG index = Get(legend_, &ILegend::AddItem);
    legend_->put_ItemText(index, Text(text));
    return index;
  }

  void AddIcon(LayerType type, COLORREF color, std::string_view text = "") {
    const LONG index = AddText(text);
    // AddItem appends, so the index from AddText stays valid while this row is set up.
    legend_->put_ItemType(index, type);
    const ComPtr<ISymbol> symbol = Get(legend_, &ILegend::get_ItemSymbol, index);
    // A square fills its box exactly, which lets the tests compare its bounds without tolerance.
    symbol->put_PointStyle(mcSquarePoint);
    symbol->put_Size(type == mcPointLayer ? 8 : 1);
    symbol->put_LineColor(color);
    symbol->put_FillColor(color);
  }

  SIZE Size() { return {Get(legend_, &ILegend::get_Width), Get(legend_, &ILegend::get_Height)}; }

  SIZE CalculatedSize() {
    legend_->CalculateSize();
    return Size();
  }

  LONG TextWidth(std::string_view text) {
    return Get(Get(legend_, &ILegend::get_Font), &ICFont::GetStringWidth, Text(text));
  }

  std::string Image() {
    const Variant image = Get(legend_, &ILegend::get_Image);
    const std::span<const BYTE> bytes = VariantBytes(image).value();
    return {bytes.begin(), bytes.end()};
  }

  ComPtr<CLegend> legend_ = MakeRef<CLegend>();
};

TEST_F(Legend, KeepsItsDefaultsAgainstLengthsBelowOne) {
  legend_->put_Width(0);
  legend_->put_Height(-1);
  legend_->put_IconWidth(0);
  legend_->put_IconHeight(-5);
  // Zero here is the starting size, as nothing has been calculated yet.
  EXPECT_EQ(Size(), SIZE{});
  EXPECT_EQ(Get(legend_, &ILegend::get_IconWidth), 20);
  EXPECT_EQ(Get(legend_, &ILegend::get_IconHeight), 16);
  EXPECT_EQ(Get(legend_, &ILegend::get_JPEGCompression), 80);
  EXPECT_TRUE(Get(legend_, &ILegend::get_Interlaced));
}

TEST_F(Legend, InsertsItemsAndChecksTheIndexBeforeThePointer) {
  EXPECT_EQ(AddText("old"), 0);
  // An index equal to the count appends, so with one item 1 is allowed; with three items below, 4
  // is not.
  EXPECT_EQ(legend_->InsertItem(1), S_OK);
  EXPECT_EQ(legend_->InsertItem(0), S_OK);
  EXPECT_EQ(Get(legend_, &ILegend::get_ItemText, 1), "old");
  for (const LONG index : {-1, 4}) EXPECT_EQ(legend_->InsertItem(index), E_INVALIDARG);
  // All pointers are null, yet only the valid index 2 gives E_POINTER, so the index is checked
  // first.
  for (const auto& [index, result] :
       {std::pair{-1, E_INVALIDARG}, {2, E_POINTER}, {3, E_INVALIDARG}}) {
    EXPECT_EQ(legend_->get_ItemText(index, nullptr), result);
    EXPECT_EQ(legend_->get_ItemSymbol(index, nullptr), result);
    EXPECT_EQ(legend_->get_ItemType(index, nullptr), result);
  }
}

TEST_F(Legend, IsAsWideAsItsWidestRowAndAsHighAsAll) {
  EXPECT_EQ(CalculatedSize(), (SIZE{8, 8}));
  AddText("Lakes");
  const LONG row = AddText("National parks");
  const LONG bare = TextWidth("National parks") + 6 + 8;
  // The height is two rows of 16, a gap of 5 and margins of 8.
  EXPECT_EQ(CalculatedSize(), (SIZE{bare, 45}));
  // Merely asking for the symbol creates it, and the row then needs 20 more for its icon.
  Get(legend_, &ILegend::get_ItemSymbol, row);
  EXPECT_EQ(CalculatedSize(), (SIZE{bare + 20, 45}));
  legend_->putref_ItemSymbol(row, nullptr);
  legend_->put_IconHeight(5);
  Get(legend_, &ILegend::get_Background)->put_Size(3);
  // With icons only 5 high, the rows shrink to 14. The border of 3 raises the two margins together
  // from 8 to 12.
  EXPECT_EQ(CalculatedSize(), (SIZE{bare + 4, 14 + 5 + 14 + 12}));
}

TEST_F(Legend, DrawsItsRowsOnAMapWithTheIconsOfTheirTypes) {
  constexpr COLORREF kUnseen = RGB(9, 9, 9), kMap = RGB(200, 200, 0);
  AddIcon(mcPolygonLayer, kRed);
  AddIcon(mcLineLayer, kGreen);
  AddIcon(mcPointLayer, kBlue);
  AddIcon(mcImageLayer, kUnseen, "H");
  const auto map = MakeRef<CMap>();
  map->put_BackColor(kMap);
  map->DrawLegend(legend_.get(), 100, 10);
  const MemoryDC surface = WhiteSurface(400, 300);
  map->DrawTo({surface.handle()}, 0, 0);

  const auto bounds = [&](COLORREF color) {
    return OffsetRect(PaintedBounds(surface.bitmap(), color), -100, -10);
  };
  // The width is 8 for margins, 20 for the icon, 6 for the gap and the text; the height is 8 + 4 *
  // 16 + 3 * 5 = 87.
  EXPECT_EQ(bounds(kWhite), (RECT{0, 0, 34 + TextWidth("H"), 87}));
  EXPECT_EQ(bounds(kRed), (RECT{4, 4, 24, 20}));
  // The second row starts at 4 + 16 + 5 = 25, and the line runs through its middle, 8 lower.
  EXPECT_EQ(bounds(kGreen), (RECT{4, 33, 24, 34}));
  // The third row spans 46 to 62, so the 8 x 8 square is centred on (14, 54).
  EXPECT_EQ(bounds(kBlue), (RECT{10, 50, 18, 58}));
  // An image layer leaves the icon's place empty, but its text still starts after it.
  EXPECT_EQ(CountPixels(surface.bitmap(), kUnseen), 0);
  EXPECT_NEAR(bounds(kBlack).left, 31, 1);
  EXPECT_NEAR(bounds(kBlack).bottom, 79, 1);
}

TEST_F(Legend, MakesAPictureOfItsOwnInItsFormatAndKeepsItsSize) {
  AddIcon(mcPolygonLayer, kRed, "Forest");
  EXPECT_TRUE(Image().starts_with("\xFF\xD8"));
  const SIZE first = Size();
  AddText("A row for which there is no room");
  legend_->put_ImageFormat(mcPNG);
  // Two rows would need a height of 45; it stays at the 24 of the first picture, so the new row is
  // cut off.
  EXPECT_EQ(DecodePng(Image()).bounds(), (RECT{0, 0, first.cx, 24}));

  const TempFolder folder;
  EXPECT_TRUE(Get(legend_, &ILegend::SaveImage, Text(folder / "legend.png")));
  EXPECT_EQ(ReadFile(folder / "legend.png"), Image());
  EXPECT_FALSE(Get(legend_, &ILegend::SaveImage, Text(folder / "missing/legend.png")));
}

TEST_F(Legend, GivesNoPictureAtAnAbsurdSize) {
  // With margins and text added, neither the width nor the height of two rows fits into a LONG.
  legend_->put_IconWidth(std::numeric_limits<LONG>::max());
  legend_->put_IconHeight(std::numeric_limits<LONG>::max());
  AddIcon(mcPolygonLayer, kRed, "Wide");
  AddIcon(mcLineLayer, kRed, "High");
  Variant image;
  EXPECT_EQ(legend_->get_Image(&image), E_FAIL);
  EXPECT_EQ(image.vt, VT_EMPTY);
}

}  // namespace
}  // namespace orvane::test
