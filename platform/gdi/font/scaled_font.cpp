/*
 * Scales a face to the size a `LOGFONT` asks for, then measures and renders its characters.
 * `Width` and `Image` both come down to `GlyphOf`, which remembers the face, index and advance
 * that `LookUp` found, so a character is drawn from the same face that it was measured in. Images
 * pass through the thread's shared `GlyphCache` under this font's id. Answers that are not lasting
 * are used once and looked up again.
 */
#include "platform/gdi/font/scaled_font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/gdi/font/characters.h"
#include "platform/system/ascii.h"
#include "platform/system/saturate.h"

namespace orvane {
namespace {

constexpr LONG kDefaultHeight = 16;
constexpr LONG kLargestCachedEm = 128;
constexpr std::size_t kMaxOtherGlyphs = 8192;

/// Up to this size, half a degree moves no part of a glyph by a third of a pixel.
constexpr LONG kLargestEmInWholeDegrees = 32;

// Weights above 550 count as bold, so requests for 600 and 700 share one font.
bool IsBold(const LOGFONT& font) { return font.weight > (FW_NORMAL + FW_BOLD) / 2; }
bool IsAntialiased(const LOGFONT& font) { return font.quality == ANTIALIASED_QUALITY; }

/// No face has a longer name, so no more of one is kept.
std::string_view NameOf(const LOGFONT& font) {
  constexpr std::size_t kMaxBytes = 128;
  return std::string_view(font.face_name).substr(0, kMaxBytes);
}

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

LONG Round(double value) { return Saturate(std::floor(value + 0.5)); }

/// The largest size of characters whose cell is no higher than `height`.
LONG EmWithin(LONG height, const FaceMetrics& face) {
  // Rounding ascent and descent apart can make the cell a pixel too high. With 0.9 and 0.25 ems, a
  // height of 16 gives an em of 14, whose cell is 13 + 4 = 17, so 13 is taken. The floor of 0.5
  // keeps a face without measures from dividing by zero.
  const LONG em = Round(height / std::max(face.ascent + face.descent, 0.5));
  return std::int64_t{Round(em * face.ascent)} + Round(em * face.descent) > height ? em - 1 : em;
}

FontMetrics Scale(const FaceMetrics& face, LONG height) {
  if (height == 0) height = kDefaultHeight;
  // A negative height asks for the em itself, a positive one for the whole cell. Negating in 64
  // bits keeps the lowest `LONG` from overflowing.
  const std::int64_t wanted = height < 0 ? -std::int64_t{height} : EmWithin(height, face);
  const auto em = static_cast<LONG>(std::clamp<std::int64_t>(wanted, 1, GlyphStyle::kMaxEm));
  const LONG ascent = Round(em * face.ascent);
  const LONG thickness = std::max(1, Round(em * face.line_thickness));
  const auto top_of = [&](double middle) { return Round(em * middle - thickness / 2.0); };
  return {.em = em,
          .height = height > 0 && wanted <= em ? height : ascent + Round(em * face.descent),
          .ascent = ascent,
          .underline = ascent + std::max(1, top_of(face.underline)),
          .strike_out = ascent + top_of(face.strike_out),
          .line_thickness = thickness};
}

}  // namespace

// `metrics_` reads `face_`, and `style_` reads `metrics_`, so the members must be declared in that
// order, whatever the order written here.
ScaledFont::ScaledFont(const LOGFONT& font, std::uint64_t id, FaceLibrary& faces,
                       GlyphCache& images)
    : typeface_{std::string(NameOf(font)), IsBold(font), font.italic},
      height_(font.height),
      id_(id),
      faces_(faces),
      images_(images),
      face_(faces.Find(typeface_)),
      metrics_(face_.value ? Scale(face_.value->Metrics(), font.height) : FontMetrics{}),
      style_{metrics_.em, typeface_.bold, typeface_.italic, IsAntialiased(font)} {}

bool ScaledFont::Serves(const LOGFONT& font) const {
  return font.height == height_ && IsBold(font) == style_.bold && font.italic == style_.italic &&
         IsAntialiased(font) == style_.antialiased && NameOf(font) == typeface_.name;
}

std::int64_t ScaledFont::Width(std::string_view text) {
  std::int64_t width = 0;
  ForEachCharacter(text, [&](char32_t character) { width += Advance(character); });
  return width;
}

const GlyphImage& ScaledFont::Image(char32_t character, const Rotation& rotation,
                                    const RECT& window) {
  // Large glyphs are rendered for the window alone and held until the next one. Smaller ones are
  // rendered whole below, as a cached image must serve later windows too.
  if (style_.em > kLargestCachedEm) return images_.Hold(Render(character, rotation, window).value);
  const LONG angle =
      style_.em <= kLargestEmInWholeDegrees ? (rotation.angle() + 5) / 10 * 10 : rotation.angle();
  return images_.Find({id_, character, angle}, [&] {
    constexpr LONG kFar = std::numeric_limits<SHORT>::max();
    return Render(character, Rotation(angle), {-kFar, -kFar, kFar, kFar});
  });
}

Answer<GlyphImage> ScaledFont::Render(char32_t character, const Rotation& rotation,
                                      const RECT& window) {
  const Answer<Glyph> glyph = GlyphOf(character);
  if (!glyph.value.face) return {.lasting = glyph.lasting};
  Answer<GlyphImage> image = glyph.value.face->Render(glyph.value.index, style_, rotation, window);
  image.lasting = image.lasting && glyph.lasting;
  return image;
}

Answer<ScaledFont::Glyph> ScaledFont::GlyphOf(char32_t character) {
  // Must come before the reference is taken, which clearing would leave dangling.
  if (others_.size() > kMaxOtherGlyphs) others_.clear();
  Glyph& glyph = character < latin_.size() ? latin_[character] : others_[character];
  if (glyph.advance != kUnknown) return {glyph};
  const Answer<Glyph> found = LookUp(character);
  // Otherwise the entry keeps `kUnknown`, and the next call searches again.
  if (found.lasting) glyph = found.value;
  return found;
}

Answer<ScaledFont::Glyph> ScaledFont::LookUp(char32_t character) {
  if (!face_.value || IsControl(character)) return {{.advance = 0}, face_.lasting};
  // Wingdings is seldom installed, and its `l` is the usual marker of a place.
  if (character == 'l' && EqualsIgnoringCase(typeface_.name, "Wingdings") &&
      !face_.value->IsSymbolFace()) {
    character = U'●';
  }
  FontFace* face = face_.value;
  bool lasting = true;
  if (face->GlyphOf(character) == 0) {
    const Answer<FontFace*> other = faces_.Find(typeface_, character);
    if (other.value) face = other.value;
    lasting = other.lasting;
  }
  // Asked again, as the face may have changed. If no other face was found, this is 0, and the
  // typeface's own sign for a missing character is measured and drawn.
  const UINT index = face->GlyphOf(character);
  const Answer<LONG> advance = face->Advance(index, style_);
  return {{face, index, advance.value}, lasting && advance.lasting};
}

}  // namespace orvane
