/*
 * Draws and measures text in a device context's font. `TextOut` and `GetTextExtentPoint` take the
 * whole text as one line, while `DrawText` and `CalcTextRect` share `ForEachLine` and so agree on
 * where lines break. Positions and sums are kept in 64 bits, and results pass through `Saturate`
 * on their way into a LONG. When no context is found, the answer is false, 0 or an empty size.
 */
#include "platform/gdi/text.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font/font_cache.h"
#include "platform/gdi/font/text_painter.h"
#include "platform/system/rect.h"
#include "platform/system/saturate.h"

namespace orvane {
namespace {

/// The empty text has no lines; a break at the end of any other starts an empty one.
void ForEachLine(std::string_view text, auto visit) {
  if (text.empty()) return;
  for (;;) {
    const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const std::string_view line(text.begin(), end);
    visit(line);
    if (end == text.end()) return;
    text.remove_prefix(line.size());
    // CR LF goes as one break, but LF CR as two, with an empty line between them.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
  }
}

}  // namespace

bool TextOut(HDC dc, LONG x, LONG y, std::string_view text) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return false;
  TextPainter(*context, {x, y}).PaintLine(text, {0, 0});
  return true;
}

SIZE GetTextExtentPoint(HDC dc, std::string_view text) {
  const DeviceContext* context = DeviceContext::Find(dc);
  // The empty text is answered here, as it would otherwise get the height of a line.
  if (!context || text.empty()) return {};
  ScaledFont& font = FontCache::OfThisThread().Find(context->state.font);
  return {Saturate(font.Width(text)), font.metrics().height};
}

LONG DrawText(HDC dc, std::string_view text, const RECT& rect, TextFormat format) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return 0;
  TextPainter painter(*context, {rect.left, rect.top});
  std::int64_t top = 0;
  ForEachLine(text, [&](std::string_view line) {
    // Negative for a line wider than `rect`: 130 in a width of 100 leaves -30, so a centred line
    // starts 15 left of the rectangle and a right-aligned one 30.
    const std::int64_t spare = format == DT_LEFT ? 0 : Width(rect) - painter.font().Width(line);
    painter.PaintLine(line, {format == DT_CENTER ? spare / 2 : spare, top});
    top += painter.font().metrics().height;
  });
  return Saturate(top);
}

SIZE CalcTextRect(HDC dc, std::string_view text) {
  const DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return {};
  ScaledFont& font = FontCache::OfThisThread().Find(context->state.font);
  std::int64_t width = 0, height = 0;
  ForEachLine(text, [&](std::string_view line) {
    width = std::max(width, font.Width(line));
    height += font.metrics().height;
  });
  return {Saturate(width), Saturate(height)};
}

}  // namespace orvane
