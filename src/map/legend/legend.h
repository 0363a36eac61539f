/*
 * Declares the legend that scripts fill with rows and style, and that a map can take as an image
 * source. The image settings here are only stored; DrawToMap copies them to a fresh map, so a
 * change shows from the next picture on.
 */
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "map/fonts/font.h"
#include "map/symbols/symbol.h"
#include "map/view/image_source.h"
#include "typelib/legend.h"

namespace orvane {

class CMap;

/// A legend has no canvas: for each picture it queues its rows on a map made for the purpose.
class CLegend final : public CServerObject<kLegendClass, ILegend, IImageSource> {
 public:
  CLegend();

  HRESULT get_Background(ISymbol** symbol) override { return Return(symbol, background_); }
  HRESULT get_Font(ICFont** font) override { return Return(font, font_); }
  HRESULT get_IconHeight(LONG* height) override { return Return(height, icon_.cy); }
  HRESULT put_IconHeight(LONG height) override { return AssignLength(icon_.cy, height); }
  HRESULT get_IconWidth(LONG* width) override { return Return(width, icon_.cx); }
  HRESULT put_IconWidth(LONG width) override { return AssignLength(icon_.cx, width); }
  HRESULT get_ItemCount(LONG* count) override { return Return(count, items_.size()); }
  HRESULT get_ItemSymbol(LONG index, ISymbol** symbol) override;
  HRESULT putref_ItemSymbol(LONG index, ISymbol* symbol) override;
  HRESULT get_ItemText(LONG index, BSTR* text) override;
  HRESULT put_ItemText(LONG index, BSTR text) override;
  HRESULT get_Height(LONG* height) override { return Return(height, size_.cy); }
  HRESULT put_Height(LONG height) override { return AssignLength(size_.cy, height); }
  HRESULT get_Image(VARIANT* image) override;
  HRESULT get_ImageFormat(ImageFormat* format) override { return Return(format, format_); }
  HRESULT put_ImageFormat(ImageFormat format) override { return Assign(format_, format); }
  HRESULT get_Interlaced(VARIANT_BOOL* on) override { return Return(on, interlaced_); }
  HRESULT put_Interlaced(VARIANT_BOOL on) override { return Assign(interlaced_, on); }
  HRESULT get_JPEGCompression(LONG* quality) override { return Return(quality, quality_); }
  // No range is tested here; the value meets the map's range of 0 to 100 when DrawToMap passes it
  // on.
  HRESULT put_JPEGCompression(LONG quality) override { return Assign(quality_, quality); }
  HRESULT get_Width(LONG* width) override { return Return(width, size_.cx); }
  HRESULT put_Width(LONG width) override { return AssignLength(size_.cx, width); }
  HRESULT AddItem(LONG* index) override;
  HRESULT CalculateSize() override;
  HRESULT SaveImage(BSTR filename, VARIANT_BOOL* result) override;
  HRESULT get_ItemType(LONG index, LayerType* type) override;
  HRESULT put_ItemType(LONG index, LayerType type) override;
  HRESULT InsertItem(LONG index) override;

  // Lays the rows out anew on each call, with the legend's top left corner at (x, y).
  void DrawTo(const CDrawTarget& target, LONG x, LONG y) override;

 private:
  // Each item has a symbol from the start, so a script can style it without assigning one first.
  struct Item {
    ComPtr<ISymbol> symbol = MakeRef<CSymbol>();
    std::u16string text;
    LayerType type = mcPointLayer;
    // Turned on by reading or assigning the symbol, off by assigning null; until then the row is
    // text alone.
    bool has_icon = false;
  };

  // Lengths are doubles, which hold any sum of pixels.
  struct RowSize {
    // The text's own height is kept apart, as a taller icon stretches the row and the text is then
    // centred in it.
    double width, height, text_height;
  };

  static HRESULT AssignLength(LONG& field, LONG pixels) {
    return AssignInRange(field, pixels, 1, std::numeric_limits<LONG>::max());
  }

  double Border() const;
  RowSize ComputeSize(const Item& item) const;
  // Not const, because it may have to work out size_ first.
  ComPtr<CMap> DrawToMap();
  void DrawRow(CMap& map, const Item& item, DPoint corner, const RowSize& row) const;
  void DrawIcon(CMap& map, const Item& item, DPoint corner) const;

  // Held as the concrete class, whose settings() Border reads for the outline's size.
  ComPtr<CSymbol> background_ = MakeRef<CSymbol>();
  ComPtr<CFont> font_ = MakeRef<CFont>();
  SIZE size_;  ///< Worked out by the first drawing, unless both sides have been set.
  SIZE icon_{20, 16};
  ImageFormat format_ = mcJPEG;
  VARIANT_BOOL interlaced_ = VARIANT_TRUE;
  LONG quality_ = 80;
  std::vector<Item> items_;
};

}  // namespace orvane
