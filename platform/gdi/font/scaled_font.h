#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/font/face_library.h"
#include "platform/gdi/font/font_face.h"
#include "platform/gdi/font/glyph_cache.h"
#include "platform/gdi/log_font.h"

namespace orvane {

/// In pixels. The tops of the lines are measured down from the top of the cell.
struct FontMetrics {
  LONG em = 0, height = 0, ascent = 0;
  LONG underline = 0, strike_out = 0, line_thickness = 0;
};

/// A typeface at one size and quality, at any angle. Measuring and drawing both step by its whole
/// advances, and so agree.
class ScaledFont {
 public:
  /// `id` is that of no other font that has used `images`.
  ScaledFont(const LOGFONT& font, std::uint64_t id, FaceLibrary& faces, GlyphCache& images);

  /// Whether `font` would give the same glyphs.
  bool Serves(const LOGFONT& font) const;

  /// False when its face could not be found for now, as descriptors or memory ran out: it is then
  /// made again when next asked for. A glyph that could not be had for now is looked up again
  /// each time it is asked for.
  bool lasting() const { return face_.lasting; }

  const FontMetrics& metrics() const { return metrics_; }

  LONG Advance(char32_t character) {
    const bool known = character < latin_.size() && latin_[character].advance != kUnknown;
    return known ? latin_[character].advance : GlyphOf(character).value.advance;
  }

  /// The sum of the advances of a text in the ANSI code page.
  std::int64_t Width(std::string_view text);

  /// Holds at least the pixels in `window`, and is good until the next image of any font.
  const GlyphImage& Image(char32_t character, const Rotation& rotation, const RECT& window);

 private:
  static constexpr LONG kUnknown = -1;

  struct Glyph {
    /// Null for a character that shows nothing.
    FontFace* face = nullptr;
    UINT index = 0;
    LONG advance = kUnknown;
  };

  Answer<Glyph> GlyphOf(char32_t character);
  Answer<Glyph> LookUp(char32_t character);
  Answer<GlyphImage> Render(char32_t character, const Rotation& rotation, const RECT& window);

  Typeface typeface_;
  LONG height_;
  std::uint64_t id_;
  FaceLibrary& faces_;
  GlyphCache& images_;
  /// Null when no font is installed.
  Answer<FontFace*> face_;
  FontMetrics metrics_;
  GlyphStyle style_;
  std::array<Glyph, 256> latin_;
  std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace orvane
