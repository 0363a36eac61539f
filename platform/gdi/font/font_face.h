#pragma once

#include <freetype/freetype.h>

#include <memory>

#include "platform/gdi/font/font_catalog.h"
#include "platform/gdi/font/glyph_image.h"
#include "platform/gdi/font/rotation.h"
#include "platform/system/c_handle.h"
#include "platform/system/transient_error.h"
#include "platform/system/types.h"

namespace orvane {

/// How a face's glyphs are to look. A face that is not bold or italic is made so when asked.
struct GlyphStyle {
  /// The height of the characters in pixels, from 1 to `kMaxEm`.
  LONG em = 1;
  bool bold = false;
  bool italic = false;
  bool antialiased = false;

  /// Keeps the pixels of every glyph within 16-bit coordinates.
  static constexpr LONG kMaxEm = 8192;
};

/// A face's vertical measures, in ems. The lines' middles are measured down from the baseline.
struct FaceMetrics {
  double ascent, descent;
  double underline, strike_out, line_thickness;
};

/// An open face file. It serves one thread at a time, as does the library that opened it.
class FontFace {
 public:
  /// Null when the file holds no outlines, or cannot be opened. Not lasting when that may pass.
  static Answer<std::unique_ptr<FontFace>> Open(FT_Library library, const FaceFile& file);

  explicit FontFace(FT_Face face) : face_(face) {}

  FaceMetrics Metrics() const;

  /// Whether its characters are pictures with codes of their own, rather than Unicode.
  bool IsSymbolFace() const;

  /// 0, the sign for a missing character, when the face lacks it.
  UINT GlyphOf(char32_t character) const;

  /// In whole pixels, and never negative. Not lasting when memory ran out.
  Answer<LONG> Advance(UINT glyph, const GlyphStyle& style);

  /// The part of the glyph that lies in `window`. Not lasting when memory ran out.
  Answer<GlyphImage> Render(UINT glyph, const GlyphStyle& style, const Rotation& rotation,
                            const RECT& window);

 private:
  /// Leaves the glyph in the face's slot. FreeType's error, or -1 for a glyph without outlines.
  FT_Error Load(UINT glyph, const GlyphStyle& style, bool hinted);

  CHandle<FT_FaceRec, FT_Done_Face> face_;
  LONG em_ = 0;
};

}  // namespace orvane
