#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font/glyph_image.h"
#include "platform/gdi/font/rotation.h"
#include "platform/gdi/font/scaled_font.h"
#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// Paints lines of text in a context's font. Lines are laid out upright, and each glyph
/// is then placed by turning its origin about the anchor. A glyph that cannot be seen is not
/// rendered, so a long text or a huge font costs little more than what shows of it.
class TextPainter {
 public:
  using Offset = Rotation::Offset;

  TextPainter(DeviceContext& context, POINT anchor);

  ScaledFont& font() const { return font_; }

  /// `corner` is the top left of the first cell, from the anchor, in the upright text.
  void PaintLine(std::string_view line, Offset corner);

 private:
  void PaintGlyph(char32_t character, Offset origin);
  void PaintImage(const GlyphImage& image, std::int64_t x, std::int64_t y,
                  const RECT& window) const;
  void PaintBar(Offset corner, std::int64_t width, LONG height, COLORREF color);

  DeviceContext& context_;
  ScaledFont& font_;
  Surface surface_;
  POINT anchor_;
  Rotation rotation_;
};

}  // namespace orvane
