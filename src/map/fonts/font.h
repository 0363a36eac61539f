/*
 * Offers a font's settings to callers as properties. The settings live in a `CFontData` that is
 * shared with whatever draws the text, and the accessors reach them through `settings()` and
 * `face()`. Nothing is cached here, so a change is seen by each holder of that data.
 */
#pragma once

#include <string_view>

#include "map/fonts/font_data.h"
#include "server/server_object.h"
#include "typelib/font.h"

namespace orvane {

class CFont final : public CServerObject<kFontClass, ICFont> {
 public:
  /// Never null, and the same object for the font's whole life.
  const ComPtr<CFontData>& data() const { return data_; }

  /// The size of a text without a canvas at hand; 0 x 0 when it cannot be measured.
  SIZE MeasureString(std::u16string_view text) const;

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  // Any weight other than `FW_NORMAL` reads as bold, though `put_Bold` stores just two weights.
  HRESULT get_Bold(VARIANT_BOOL* bold) override { return Return(bold, face().weight != FW_NORMAL); }
  HRESULT put_Bold(VARIANT_BOOL bold) override;
  HRESULT get_Italic(VARIANT_BOOL* on) override { return Return(on, face().italic); }
  HRESULT put_Italic(VARIANT_BOOL on) override { return Assign(face().italic, on); }
  HRESULT get_StrikeThrough(VARIANT_BOOL* on) override { return Return(on, face().strike_out); }
  HRESULT put_StrikeThrough(VARIANT_BOOL on) override { return Assign(face().strike_out, on); }
  HRESULT get_Underline(VARIANT_BOOL* on) override { return Return(on, face().underline); }
  HRESULT put_Underline(VARIANT_BOOL on) override { return Assign(face().underline, on); }
  HRESULT get_Outline(VARIANT_BOOL* on) override { return Return(on, settings().outline); }
  // Read at each drawing and measuring, so it counts even for a font that is already selected. The
  // face and the text color wait for the next `SelectInto`.
  HRESULT put_Outline(VARIANT_BOOL on) override { return Assign(settings().outline, on); }
  HRESULT get_Size(LONG* size) override { return Return(size, face().height); }
  HRESULT put_Size(LONG size) override { return Assign(face().height, size); }
  HRESULT get_Color(LONG* color) override { return Return(color, settings().color); }
  // A `COLORREF` has red in its lowest byte, so 255 is pure red.
  HRESULT put_Color(LONG color) override { return Assign(settings().color, color); }
  HRESULT get_OutlineColor(LONG* color) override { return Return(color, settings().outline_color); }
  HRESULT put_OutlineColor(LONG color) override { return Assign(settings().outline_color, color); }
  HRESULT get_Charset(LONG* charset) override { return Return(charset, face().charset); }
  // Only the low eight bits are kept: 257 is stored, and read back, as 1.
  HRESULT put_Charset(LONG charset) override { return Assign(face().charset, BYTE(charset)); }
  // Hands out the shared data object itself, so its holder sees later changes to this font.
  HRESULT GetTrueFont(IUnknown** font) override { return Return(font, data_); }
  HRESULT GetStringWidth(BSTR text, LONG* width) override;
  HRESULT GetStringHeight(BSTR text, LONG* height) override;
  HRESULT get_Antialias(VARIANT_BOOL* on) override;
  HRESULT put_Antialias(VARIANT_BOOL on) override;
  HRESULT get_Alignment(TextAlign* align) override { return Return(align, settings().alignment); }
  // Stored unchecked; a value that is none of the three is drawn as `mcLeft`. It matters for text
  // drawn into a rectangle, not for a single line drawn from its corner.
  HRESULT put_Alignment(TextAlign align) override { return Assign(settings().alignment, align); }

 private:
  FontSettings& settings() { return data_->settings(); }
  LOGFONT& face() { return settings().face; }

  // Created with the font and never replaced, which is what `data()` promises. It is reference
  // counted, so it can outlive the font.
  ComPtr<CFontData> data_ = MakeRef<CFontData>();
};

/// What draws for a caller's font; null for null, and for an object that is not one of our fonts.
ComPtr<CFontData> FontDataOf(ICFont* font);

}  // namespace orvane
