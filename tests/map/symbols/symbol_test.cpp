/*
 * Checks a symbol's default settings, how it hands out drawers and what those drawers paint with a
 * bitmap. The fixture writes bitmaps to a temporary folder, gives the symbol their path, and
 * paints it on a tiny canvas that is compared letter by letter. Setting a property comes first and
 * asking for a drawer second, since a drawer keeps the settings it was made with.
 */
#include "map/symbols/symbol.h"

#include <gmock/gmock.h>

#include "platform/gdi/drawing.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

/// Four pixels by two: red, white, white, blue over white, green, green, white.
constexpr std::string_view kBmp =
    "BM\x4E\0\0\0\0\0\0\0\x36\0\0\0"
    "\x28\0\0\0\4\0\0\0\2\0\0\0\1\0\x18\0\0\0\0\0\x18\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\xFF\xFF\xFF\0\xFF\0\0\xFF\0\xFF\xFF\xFF"
    "\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0"sv;

class Symbol : public testing::Test {
 protected:
  void UseBitmap(std::string_view bytes) {
    WriteFile(folder_ / "picture.bmp", bytes);
    symbol_->put_Bitmap(Text(folder_ / "picture.bmp"));
  }

  /// The symbol on a black canvas of 8 x 2, at its centre or all over it.
  Sketch Paint(ShapeType type) {
    const MemoryDC surface = WhiteSurface(8, 2);
    const CDrawTarget target{surface.handle()};
    FillSolidRect(target.dc, {0, 0, 8, 2}, kBlack);
    const CActiveDrawer active(target, symbol_->Drawer(type).get());
    if (type == mcPointShape) active.get()->DrawPoint(target, {4, 1});
    // The rectangle reaches far past the canvas on every side, so its outline stays out of the
    // picture and only the fill is compared.
    if (type == mcPolygonShape) active.get()->DrawRectangle(target, {-20, -20, 30, 30});
    return SketchOf(surface.bitmap());
  }

  HRESULT GetDrawer(ShapeType type) {
    ComPtr<IUnknown> drawer;
    const HRESULT result = symbol_->GetDrawer(drawer.Receive(), type);
    // The out pointer must be set exactly when the call succeeds, so that no caller gets S_OK with
    // null or a failure with an object.
    EXPECT_EQ(drawer != nullptr, result == S_OK);
    return result;
  }

  TempFolder folder_;
  ComPtr<CSymbol> symbol_ = MakeRef<CSymbol>();
};

TEST_F(Symbol, StartsAsAPaleCircleWithABlackOutline) {
  // As a COLORREF this is red 247, green 239, blue 222: 247 + 239 * 256 + 222 * 65536.
  EXPECT_EQ(Get(symbol_, &ISymbol::get_FillColor), 14610423);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_LineColor), 0);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_InnerColor), 16777215);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_TransparentColor), -1);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_Size), 8);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_PointStyle), 0);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_LineStyle), 1);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_FillStyle), 1);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_Bitmap), "");
  LONG type;
  EXPECT_EQ(symbol_->get_Type(&type), E_NOTIMPL);
}

TEST_F(Symbol, IgnoresStylesOutOfRangeAndKeepsItsDrawer) {
  symbol_->put_PointStyle(PointStyle{10});
  symbol_->put_LineStyle(mcRoad2Line);
  symbol_->put_FillStyle(mcBitmapFill);
  const ComPtr<CDrawer> drawer = symbol_->Drawer(mcLineShape);
  // A style out of range is answered with S_OK and changes nothing. The styles set above are the
  // neighbours of 11, 13 and 12, so these loops probe the first value past each range as well as
  // -1.
  for (const LONG style : {-1, 11, 499})
    EXPECT_EQ(symbol_->put_PointStyle(PointStyle{style}), S_OK);
  for (const LONG style : {-1, 13}) EXPECT_EQ(symbol_->put_LineStyle(LineStyle{style}), S_OK);
  for (const LONG style : {-1, 12}) EXPECT_EQ(symbol_->put_FillStyle(FillStyle{style}), S_OK);

  EXPECT_EQ(Get(symbol_, &ISymbol::get_PointStyle), 10);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_LineStyle), 12);
  EXPECT_EQ(Get(symbol_, &ISymbol::get_FillStyle), 11);
  // Ignored settings must not discard the drawer either: this is the same object, not an equal
  // one.
  EXPECT_EQ(symbol_->Drawer(mcLineShape), drawer);
}

TEST_F(Symbol, MakesANewDrawerOnlyWhenASettingOrTheTypeChanges) {
  const ComPtr<CDrawer> line = symbol_->Drawer(mcLineShape);
  EXPECT_EQ(symbol_->Drawer(7), line);
  const ComPtr<CDrawer> point = symbol_->Drawer(mcMultiPointShape);
  EXPECT_NE(point, line);
  EXPECT_EQ(symbol_->Drawer(mcPointShape), point);
  // The query gives the drawer that was asked for last, here the point's, without naming a shape
  // type.
  EXPECT_EQ(Query<CDrawer>(static_cast<ISymbol*>(symbol_.get()), IID_ISymbolData), point);

  symbol_->put_Size(3);
  EXPECT_EQ(symbol_->Drawer(mcPointShape)->GetSize(), (SIZE{3, 3}));
  // The earlier drawer keeps its size of 8, so whoever still holds it is not affected by the new
  // setting.
  EXPECT_EQ(point->GetSize(), (SIZE{8, 8}));
}

TEST_F(Symbol, DrawsABitmapAtItsOwnSizeOrStretchedToASquare) {
  symbol_->put_PointStyle(mcBitmapPoint);
  UseBitmap(kBmp);
  // The bitmap is 4 pixels wide, so at size 4 each of its pixels covers one of the canvas, in
  // columns 2 to 5 around x = 4. At size 8 each covers two columns and four rows, and the canvas's
  // two rows fall on either side of the middle, which shows one row of the bitmap each.
  symbol_->put_Size(4);
  EXPECT_THAT(Paint(mcPointShape), ElementsAre("##r..b##", "##.gg.##"));
  symbol_->put_TransparentColor(kWhite);
  EXPECT_THAT(Paint(mcPointShape), ElementsAre("##r##b##", "###gg###"));
  symbol_->put_Size(8);
  EXPECT_THAT(Paint(mcPointShape), ElementsAre("rr####bb", "##gggg##"));
  EXPECT_EQ(symbol_->Drawer(mcPointShape)->GetSize(), (SIZE{8, 8}));
}

TEST_F(Symbol, TilesABitmapFillAndIsGreyWithoutOne) {
  symbol_->put_FillStyle(mcBitmapFill);
  EXPECT_THAT(Paint(mcPolygonShape), ElementsAre("????????", "????????"));
  UseBitmap(kBmp);
  // The rectangle's corner at -20 is a multiple of the tile's width and height, so tiles counted
  // from there or from the canvas's corner give the same picture.
  EXPECT_THAT(Paint(mcPolygonShape), ElementsAre("r..br..b", ".gg..gg."));
}

TEST_F(Symbol, HasNoDrawerWhileItsBitmapCannotBeLoaded) {
  symbol_->put_PointStyle(mcBitmapPoint);
  symbol_->put_FillStyle(mcBitmapFill);
  EXPECT_EQ(GetDrawer(mcPointShape), E_FAIL);
  symbol_->put_Bitmap(Text(folder_ / "missing.bmp"));
  EXPECT_EQ(GetDrawer(mcPointShape), E_FAIL);
  // One file has another format's signature, and the other ends 5 bytes before its pixels do.
  // Lines use no bitmap, so their drawer must still be made.
  for (const std::string_view bad : {"GIF89a"sv, kBmp.substr(0, kBmp.size() - 5)}) {
    UseBitmap(bad);
    EXPECT_EQ(GetDrawer(mcPointShape), E_FAIL);
    EXPECT_EQ(GetDrawer(mcPolygonShape), E_FAIL);
    EXPECT_EQ(GetDrawer(mcLineShape), S_OK);
  }
}

}  // namespace
}  // namespace orvane::test
