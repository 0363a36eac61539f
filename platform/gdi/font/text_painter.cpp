#include "platform/gdi/font/text_painter.h"

#include <algorithm>

#include "platform/gdi/font/characters.h"
#include "platform/gdi/font/font_cache.h"
#include "platform/gdi/raster/span_painter.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

/// No glyph reaches further from its origin.
constexpr LONG kReachInEms = 4;

/// Accents take no room, so an endless pile of them would all be visible.
constexpr int kMaxGlyphsInOnePlace = 8;

}  // namespace

TextPainter::TextPainter(DeviceContext& context, POINT anchor)
    : context_(context),
      font_(FontCache::OfThisThread().Find(context.state.font)),
      surface_(context.ForgetRunsAndGetSurface()),
      anchor_(anchor),
      rotation_(context.state.font.escapement) {}

void TextPainter::PaintLine(std::string_view line, Offset corner) {
  const DrawState& state = context_.state;
  const FontMetrics& metrics = font_.metrics();
  if (state.background_mode == OPAQUE) {
    PaintBar(corner, font_.Width(line), metrics.height, state.background_color);
  }

  std::int64_t width = 0;
  int piled = 0;
  ForEachCharacter(line, [&](char32_t character) {
    const LONG advance = font_.Advance(character);
    if (advance > 0) piled = 0;
    if (piled == kMaxGlyphsInOnePlace) return;
    ++piled;
    PaintGlyph(character, {corner.x + width, corner.y + metrics.ascent});
    width += advance;
  });

  const auto rule = [&](LONG top) {
    PaintBar({corner.x, corner.y + top}, width, metrics.line_thickness, state.text_color);
  };
  if (state.font.underline) rule(metrics.underline);
  if (state.font.strike_out) rule(metrics.strike_out);
}

void TextPainter::PaintGlyph(char32_t character, Offset origin) {
  const Offset turned = rotation_.Apply(origin);
  const std::int64_t x = anchor_.x + turned.x, y = anchor_.y + turned.y;
  const RECT& clip = surface_.clip();
  const std::int64_t reach = kReachInEms * font_.metrics().em;
  if (x + reach < clip.left || x - reach > clip.right || y + reach < clip.top ||
      y - reach > clip.bottom) {
    return;
  }
  const RECT window = OffsetRect(clip, -x, -y);
  PaintImage(font_.Image(character, rotation_, window), x, y, window);
}

/// `window` is the clip rectangle as seen from the glyph's origin, which is at (x, y).
void TextPainter::PaintImage(const GlyphImage& image, std::int64_t x, std::int64_t y,
                             const RECT& window) const {
  const Surface surface = surface_;
  const Ink ink(context_.state.text_color);
  const bool whole = ContainsRect(window, image.bounds);
  for (const GlyphImage::Run run : image.runs) {
    LONG left = run.x, right = run.x + run.length;
    if (!whole) {
      left = std::max(left, window.left);
      right = std::min(right, window.right);
      if (left >= right || run.y < window.top || run.y >= window.bottom) continue;
    }
    BYTE* pixel = surface.At(x + left, y + run.y);
    if (run.coverage == GlyphImage::kFullCoverage) {
      ink.Fill(pixel, right - left);
    } else {
      for (; left < right; ++left, pixel += Surface::kStepRight) ink.Blend(pixel, run.coverage);
    }
  }
}

/// Both ends get the same whole offset for their height, so a thin bar at an angle has no holes.
void TextPainter::PaintBar(Offset corner, std::int64_t width, LONG height, COLORREF color) {
  constexpr std::int64_t kLongest = 1 << 30;  // Keeps the far end, and so the direction, in range.
  const Offset start = rotation_.Apply(corner), down = rotation_.Apply({0, height});
  const Offset end = rotation_.Apply({corner.x + std::min(width, kLongest), corner.y});
  const auto at = [&](Offset offset, Offset extra) {
    return OffsetPoint(anchor_, offset.x + extra.x, offset.y + extra.y);
  };
  const POINT ring[] = {at(start, {}), at(end, {}), at(end, down), at(start, down)};
  constexpr LONG kCounts[] = {4};
  context_.polygon_filler.Fill(ring, kCounts, SpanPainter(surface_, Ink(color)));
}

}  // namespace orvane
