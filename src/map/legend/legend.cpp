/*
 * Keeps a list of rows, each a text with or without an icon, and turns them into a picture by
 * queuing drawings on a temporary map. Measuring and drawing both go through ComputeSize, so the
 * rows land where the size has left room for them. That map then does the encoding, saving and
 * painting.
 */
#include "map/legend/legend.h"

#include <algorithm>
#include <cmath>

#include "map/map.h"
#include "server/interface_array.h"

namespace orvane {
namespace {

// In pixels.
constexpr double kPadding = 3;  // Inside the background's outline.
constexpr double kIconGap = 6;
constexpr double kRowGap = 5;

// Whole pixels, cut toward zero: an icon 15 high has its middle at 7.
double Half(double pixels) { return std::trunc(pixels / 2); }

}  // namespace

CLegend::CLegend() {
  background_->put_FillColor(RGB(255, 255, 255));
  background_->put_LineColor(RGB(255, 255, 255));
  background_->put_Size(1);
  font_->put_Size(14);
}

HRESULT CLegend::get_ItemSymbol(LONG index, ISymbol** symbol) {
  if (!IsValidIndex(index, items_)) return E_INVALIDARG;
  if (!symbol) return E_POINTER;
  items_[index].has_icon = true;  // A script reads the symbol in order to style it.
  return Return(symbol, items_[index].symbol);
}

HRESULT CLegend::putref_ItemSymbol(LONG index, ISymbol* symbol) {
  if (!IsValidIndex(index, items_)) return E_INVALIDARG;
  // Null only hides the icon. The old symbol stays, and reading it through get_ItemSymbol shows it
  // again.
  if (symbol) items_[index].symbol = symbol;
  return Assign(items_[index].has_icon, symbol != nullptr);
}

HRESULT CLegend::get_ItemText(LONG index, BSTR* text) {
  return IsValidIndex(index, items_) ? Return(text, items_[index].text) : E_INVALIDARG;
}

HRESULT CLegend::put_ItemText(LONG index, BSTR text) {
  if (!IsValidIndex(index, items_)) return E_INVALIDARG;
  return Guard(E_OUTOFMEMORY, [&] { items_[index].text = BstrView(text); });
}

HRESULT CLegend::get_ItemType(LONG index, LayerType* type) {
  return IsValidIndex(index, items_) ? Return(type, items_[index].type) : E_INVALIDARG;
}

HRESULT CLegend::put_ItemType(LONG index, LayerType type) {
  return IsValidIndex(index, items_) ? Assign(items_[index].type, type) : E_INVALIDARG;
}

HRESULT CLegend::AddItem(LONG* index) {
  if (!index) return E_POINTER;
  *index = -1;
  return Guard(S_OK, [&] {
    items_.emplace_back();
    return Return(index, items_.size() - 1);
  });
}

HRESULT CLegend::InsertItem(LONG index) {
  // An index equal to the count is accepted and appends.
  if (index < 0 || index > std::ssize(items_)) return E_INVALIDARG;
  return Guard(S_OK, [&] { items_.emplace(items_.begin() + index); });
}

HRESULT CLegend::CalculateSize() {
  // Starting one gap below zero leaves gaps only between rows: three rows of 16 give -5 + 3 * 21 =
  // 58.
  double width = 0, height = items_.empty() ? 0 : -kRowGap;
  for (const Item& item : items_) {
    const RowSize row = ComputeSize(item);
    width = std::max(width, row.width);
    height += row.height + kRowGap;
  }
  // With an outline of 1 the border is 4, so those 58 become 66.
  size_ = {Saturate(width + 2 * Border()), Saturate(height + 2 * Border())};
  return S_OK;
}

HRESULT CLegend::get_Image(VARIANT* image) {
  if (!image) return E_POINTER;
  VariantClear(image);
  return Guard(S_OK, [&] { return DrawToMap()->get_Image(image); });
}

HRESULT CLegend::SaveImage(BSTR filename, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  *result = VARIANT_FALSE;
  return Guard(S_OK, [&] { return DrawToMap()->SaveImage(filename, result); });
}

void CLegend::DrawTo(const CDrawTarget& target, LONG x, LONG y) {
  // Without the fill, what lies under the legend is covered only by the background symbol's
  // rectangle and the rows.
  Guard(E_FAIL, [&] { DrawToMap()->DrawIntoDC(target, x, y, /*fill=*/false); });
}

double CLegend::Border() const { return background_->settings().size + kPadding; }

CLegend::RowSize CLegend::ComputeSize(const Item& item) const {
  const SIZE text = font_->MeasureString(item.text);
  // The icon's height counts even in a row without one, so rows are evenly spaced unless a text is
  // taller.
  return {.width = (item.has_icon ? icon_.cx : 0) + kIconGap + text.cx,
          .height = static_cast<double>(std::max(text.cy, icon_.cy)),
          .text_height = static_cast<double>(text.cy)};
}

ComPtr<CMap> CLegend::DrawToMap() {
  // A size with two positive sides is kept, so rows added later do not enlarge it until a script
  // calls CalculateSize.
  if (size_.cx <= 0 || size_.cy <= 0) CalculateSize();
  auto map = MakeRef<CMap>();
  map->put_Width(size_.cx);
  map->put_Height(size_.cy);
  map->put_JPEGCompression(quality_);
  map->put_Interlaced(interlaced_);
  map->put_ImageFormat(format_);
  // Must precede the drawings, since a map notes its unit with each one as it is queued.
  map->put_DrawingUnits(mcPixels);
  map->DrawRectangle(0, 0, size_.cx, size_.cy, background_.get());

  DPoint corner{Border(), Border()};
  for (const Item& item : items_) {
    const RowSize row = ComputeSize(item);
    DrawRow(*map, item, corner, row);
    corner.y += row.height + kRowGap;
  }
  return map;
}

void CLegend::DrawRow(CMap& map, const Item& item, DPoint corner, const RowSize& row) const {
  // Icon and text are each centred in the row: an icon 16 high in a row of 20 moves down by 2.
  if (item.has_icon) DrawIcon(map, item, {corner.x, corner.y + Half(row.height - icon_.cy)});
  map.DrawString(item.has_icon ? corner.x + icon_.cx + kIconGap : corner.x,
                 corner.y + Half(row.height - row.text_height), Bstr(item.text).get(), font_.get());
}

void CLegend::DrawIcon(CMap& map, const Item& item, DPoint corner) const {
  const auto [left, top] = corner;
  const double right = left + icon_.cx, middle = top + Half(icon_.cy);
  ISymbol* symbol = item.symbol.get();
  // An item of another type gets no picture here, though DrawRow still keeps the icon's room free.
  if (item.type == mcPointLayer) map.DrawPoint(left + Half(icon_.cx), middle, symbol);
  if (item.type == mcLineLayer) map.DrawLine(left, middle, right, middle, symbol);
  if (item.type == mcPolygonLayer) map.DrawRectangle(left, top, right, top + icon_.cy, symbol);
}

}  // namespace orvane
