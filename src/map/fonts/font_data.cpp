#include "map/fonts/font_data.h"

#include <array>

#include "platform/gdi/text.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

// The eight shifts of a halo. Where they overlap a smoothed edge blends once for each, so each way
// of drawing keeps its own order to keep its own pixels.
constexpr std::array<POINT, 8> kHaloAtAPoint{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
constexpr std::array<POINT, 8> kHaloInARectangle{
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

TextFormat FormatOf(TextAlign alignment) {
  if (alignment == mcRight) return DT_RIGHT;
  return alignment == mcCenter ? DT_CENTER : DT_LEFT;
}

/// Calls `draw` with each shift at which a text is drawn: the eight of its outline, in the order of
/// `halo`, then none.
void DrawOutlined(HDC dc, const FontSettings& font, const std::array<POINT, 8>& halo, auto draw) {
  if (font.outline) {
    const COLORREF color = SetTextColor(dc, font.outline_color);
    for (const POINT shift : halo) draw(shift);
    SetTextColor(dc, color);
  }
  draw(POINT{});
}

}  // namespace

// One `LOGFONT` travels to the context and back, so a long face name is not allocated each time.
void CFontData::SelectInto(const CDrawTarget& target) {
  previous_face_ = settings_.face;
  previous_face_ = SelectObject(target.dc, std::move(previous_face_));
  previous_color_ = SetTextColor(target.dc, settings_.color);
  previous_mode_ = SetBkMode(target.dc, TRANSPARENT);
}

void CFontData::Deselect(const CDrawTarget& target) {
  previous_face_ = SelectObject(target.dc, std::move(previous_face_));
  SetTextColor(target.dc, previous_color_);
  SetBkMode(target.dc, previous_mode_);
}

SIZE CFontData::MeasureText(const CDrawTarget& target, std::string_view text) const {
  const SIZE size = CalcTextRect(target.dc, text);
  const std::int64_t halo = settings_.outline ? 1 : 0;
  return {Saturate(size.cx + halo), Saturate(size.cy + halo)};
}

SIZE CFontData::Measure(const CDrawTarget& target, std::string_view text) {
  const CActiveFont active(target, this);
  return MeasureText(target, text);
}

void CFontData::DrawText(const CDrawTarget& target, POINT corner, std::string_view text) const {
  DrawOutlined(target.dc, settings_, kHaloAtAPoint, [&](POINT shift) {
    const POINT at = OffsetPoint(corner, shift.x, shift.y);
    TextOut(target.dc, at.x, at.y, text);
  });
}

void CFontData::DrawTextAligned(const CDrawTarget& target, std::string_view text, const RECT& rect,
                                TextAlign alignment) const {
  DrawOutlined(target.dc, settings_, kHaloInARectangle, [&](POINT shift) {
    orvane::DrawText(target.dc, text, OffsetRect(rect, shift.x, shift.y), FormatOf(alignment));
  });
}

}  // namespace orvane
