/*
 * Turns a glyph of an open FreeType face into runs of equally covered pixels. `Load` sizes the
 * face and leaves the glyph in its one slot, made bold or slanted where the face itself is not;
 * `Advance` reads the width from there, while `Render` turns the outline, cuts it to a window and
 * rasterises it. As each load overwrites the slot, whatever is needed from it must be read before
 * the next. Failures for want of memory or descriptors come back as not lasting, others as lasting
 * empty answers.
 */
#include "platform/gdi/font/font_face.h"

#include <freetype/ftoutln.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/system/rect.h"
#include "platform/system/saturate.h"

namespace orvane {
namespace {

/// FreeType's units in a pixel, and in the 1 of a matrix.
constexpr FT_Pos kSubpixels = 64;
constexpr FT_Fixed kOne = 0x10000;

/// Hints, and the monochrome rasteriser's care for thin strokes, only matter up to here.
constexpr LONG kLargestHintedEm = 128;

/// A symbol face keeps its 256 characters from here on.
constexpr char32_t kSymbolBase = 0xF000;

// Matches neither case of `MayPass`, so a glyph without outlines gives a lasting answer.
constexpr FT_Error kNoOutline = -1;

/// A face is read through a map of its file, which needs a descriptor only while it is opened.
bool MayPass(FT_Error error, int error_number) {
  return FT_ERROR_BASE(error) == FT_Err_Out_Of_Memory ||
         (FT_ERROR_BASE(error) == FT_Err_Cannot_Open_Resource && IsTransientError(error_number));
}

// Widens strokes sideways by a pixel for every 24 of the em, and by at least one: an em of 48 adds
// 2 pixels, or 128 units. The advance grows as much, but one of zero stays zero, so a mark that
// takes no room still takes none.
void Embolden(FT_GlyphSlot slot, LONG em) {
  constexpr LONG kEmsPerPixelAdded = 24;
  const FT_Pos added = std::max(1, em / kEmsPerPixelAdded) * kSubpixels;
  FT_Outline_EmboldenXY(&slot->outline, added, 0);
  if (slot->advance.x > 0) slot->advance.x += added;
}

// Moves each point right by a fifth of its height: 10 pixels above the baseline gives 2, and the
// baseline itself stays put.
void Slant(FT_Outline& outline) {
  constexpr FT_Matrix kShear{kOne, kOne / 5, 0, kOne};
  FT_Outline_Transform(&outline, &kShear);
}

void Turn(FT_Outline& outline, const Rotation& rotation) {
  const FT_Fixed cos = std::lround(rotation.cos() * kOne), sin = std::lround(rotation.sin() * kOne);
  const FT_Matrix matrix{cos, -sin, sin, cos};
  FT_Outline_Transform(&outline, &matrix);
}

/// The pixels that the outline may touch, as far as the runs of an image can address them.
RECT PixelsAround(const FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const auto pixel = [](FT_Pos position) { return Saturate<SHORT>(position / kSubpixels); };
  // The division rounds towards zero, which could cut off a partly covered pixel; the margin makes
  // up for it. An `xMin` of -70 gives -198 / 64 = -3, well left of the true edge at -1.1.
  constexpr FT_Pos kMargin = 2 * kSubpixels;
  return {pixel(box.xMin - kMargin), pixel(-box.yMax - kMargin), pixel(box.xMax + kMargin),
          pixel(-box.yMin + kMargin)};
}

/// Adds the pixels of a row, given the coverage of each by its distance from the left.
void AddRuns(GlyphImage& image, LONG y, auto coverage_at) {
  const RECT& bounds = image.bounds;
  for (LONG x = bounds.left; x < bounds.right;) {
    // A run's length is a byte, so 300 equal pixels become runs of 255 and 45. Uncovered stretches
    // are stepped over and not stored.
    const LONG start = x, end = std::min(bounds.right, x + std::numeric_limits<BYTE>::max());
    const BYTE coverage = coverage_at(x - bounds.left);
    while (++x < end && coverage_at(x - bounds.left) == coverage) continue;
    if (coverage > 0) image.runs.push_back({SHORT(start), SHORT(y), BYTE(x - start), coverage});
  }
}

Answer<GlyphImage> Rasterise(FT_GlyphSlot slot, const RECT& bounds, const GlyphStyle& style) {
  const bool in_bits = !style.antialiased && style.em <= kLargestHintedEm;
  const auto width = static_cast<UINT>(Width(bounds)), height = static_cast<UINT>(Height(bounds));
  // One bit for a pixel, rounded up to whole bytes: 13 pixels take 2 bytes.
  const UINT pitch = in_bits ? (width + 7) / 8 : width;
  std::vector<BYTE> pixels(std::size_t{pitch} * height);
  const FT_Bitmap bitmap{.rows = height,
                         .width = width,
                         .pitch = static_cast<int>(pitch),
                         .buffer = pixels.data(),
                         .num_grays = 256,
                         .pixel_mode = BYTE(in_bits ? FT_PIXEL_MODE_MONO : FT_PIXEL_MODE_GRAY)};
  // Brings the lower left corner of `bounds` to FreeType's origin. Its y grows upwards, so the
  // bottom is added where the left is subtracted: a left of -2 and a bottom of 3 shift the outline
  // by +128 and +192 units.
  FT_Outline_Translate(&slot->outline, -bounds.left * kSubpixels, bounds.bottom * kSubpixels);
  if (const FT_Error error = FT_Outline_Get_Bitmap(slot->library, &slot->outline, &bitmap)) {
    return {.lasting = !MayPass(error, 0)};
  }

  Answer<GlyphImage> answer{{bounds}};
  GlyphImage& image = answer.value;
  for (LONG y = bounds.top; y < bounds.bottom; ++y) {
    const BYTE* row = &pixels[std::size_t{pitch} * (y - bounds.top)];
    AddRuns(image, y, [&](LONG x) -> BYTE {
      if (style.antialiased) return row[x];
      // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1. Above the hinted sizes
      // the image is in greys, and a pixel counts from half coverage on.
      const bool covered = in_bits ? row[x / 8] & 0x80 >> x % 8 : row[x] >= 128;
      return covered ? GlyphImage::kFullCoverage : 0;
    });
  }
  return answer;
}

}  // namespace

Answer<std::unique_ptr<FontFace>> FontFace::Open(FT_Library library, const FaceFile& file) {
  FT_Face face = nullptr;
  // FreeType reports just that a file could not be opened; `errno` tells why, so a stale value
  // must not be left in it.
  errno = 0;
  if (const FT_Error error = FT_New_Face(library, file.path.c_str(), file.index, &face)) {
    return {.lasting = !MayPass(error, errno)};
  }
  CHandle<FT_FaceRec, FT_Done_Face> owned(face);
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return {};
  // FreeType selects a Unicode map by itself when the face has one; without a map, the symbol map
  // is tried.
  if (!face->charmap) FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
  // Made empty first, so that `owned` still closes the face if this allocation throws.
  auto opened = std::make_unique<FontFace>(nullptr);
  opened->face_ = std::move(owned);
  return {std::move(opened)};
}

// FreeType measures upwards from the baseline and these metrics downwards, hence the changed
// signs. The Windows ascent and descent of the OS/2 table win over the face's general ones when
// they are set.
FaceMetrics FontFace::Metrics() const {
  const double em = face_->units_per_EM;
  FaceMetrics metrics{.ascent = face_->ascender / em,
                      .descent = -face_->descender / em,
                      .underline = -face_->underline_position / em,
                      .strike_out = -0.25,
                      .line_thickness = face_->underline_thickness / em};
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_.get(), FT_SFNT_OS2));
  if (os2 && os2->usWinAscent > 0) {
    metrics.ascent = os2->usWinAscent / em;
    metrics.descent = os2->usWinDescent / em;
  }
  if (os2 && os2->yStrikeoutPosition > 0) metrics.strike_out = -os2->yStrikeoutPosition / em;
  return metrics;
}

bool FontFace::IsSymbolFace() const {
  return face_->charmap && face_->charmap->encoding == FT_ENCODING_MS_SYMBOL;
}

UINT FontFace::GlyphOf(char32_t character) const {
  // In a symbol face `l`, 0x6C, is looked up as 0xF06C.
  if (character <= 0xFF && IsSymbolFace()) character += kSymbolBase;
  return FT_Get_Char_Index(face_.get(), character);
}

Answer<LONG> FontFace::Advance(UINT glyph, const GlyphStyle& style) {
  if (const FT_Error error = Load(glyph, style, /*hinted=*/true)) {
    return {0, !MayPass(error, 0)};
  }
  // Rounds to the nearest pixel: 500 units are 7.8 pixels and give 8. Saturating to a `WORD` turns
  // a negative advance into 0.
  return {Saturate<WORD>((face_->glyph->advance.x + kSubpixels / 2) / kSubpixels)};
}

Answer<GlyphImage> FontFace::Render(UINT glyph, const GlyphStyle& style, const Rotation& rotation,
                                    const RECT& window) {
  // Hinting fits strokes to the pixel grid, which holds only if the turn maps the grid onto
  // itself.
  if (const FT_Error error = Load(glyph, style, /*hinted=*/rotation.IsSquare())) {
    return {.lasting = !MayPass(error, 0)};
  }
  FT_Outline& outline = face_->glyph->outline;
  // A blank such as a space has no points, and its empty image is a lasting answer.
  if (outline.n_points == 0) return {};
  Turn(outline, rotation);
  const RECT bounds = IntersectRect(PixelsAround(outline), window);
  return IsRectEmpty(bounds) ? Answer<GlyphImage>{} : Rasterise(face_->glyph, bounds, style);
}

FT_Error FontFace::Load(UINT glyph, const GlyphStyle& style, bool hinted) {
  if (em_ != style.em) {
    const FT_Error error = FT_Set_Pixel_Sizes(face_.get(), 0, style.em);
    // After a failure the size is unknown; 0 equals no valid em, so the next call sets it again.
    em_ = error == 0 ? style.em : 0;
    if (error) return error;
  }
  const FT_Int32 hinting = !hinted || style.em > kLargestHintedEm ? FT_LOAD_NO_HINTING
                           : style.antialiased                    ? FT_LOAD_TARGET_NORMAL
                                                                  : FT_LOAD_TARGET_MONO;
  if (const FT_Error error = FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_BITMAP | hinting)) {
    return error;
  }
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return kNoOutline;
  if (style.bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD)) Embolden(slot, style.em);
  if (style.italic && !(face_->style_flags & FT_STYLE_FLAG_ITALIC)) Slant(slot->outline);
  return 0;
}

}  // namespace orvane
