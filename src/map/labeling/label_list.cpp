#include "map/labeling/label_list.h"

#include <cstdint>

#include "platform/gdi/dc_state.h"
#include "platform/system/rect.h"
#include "platform/system/scope_exit.h"

namespace orvane {
namespace {

/// Keeps one font selected at one angle. A font is upright again as soon as it is selected, since
/// it is shared with other users.
class TurnedFont {
 public:
  explicit TurnedFont(const CDrawTarget& target) : active_(target) {}

  void Switch(CFontData& font, int angle) {
    if (active_.get() == &font && angle_ == angle) return;
    active_.Switch(nullptr);
    font.SetRotation(angle);
    const ScopeExit set_upright([&] { font.SetRotation(0); });
    active_.Switch(&font);
    angle_ = angle;
  }

 private:
  ActiveFont active_;
  int angle_ = 0;
};

/// Stretches the shield over the label's box.
void DrawShield(const CDrawTarget& target, const LabelRecord& label) {
  CDrawer& shield = *label.shield;
  const ScopeExit restore_size([&shield, size = shield.GetSize()] { shield.SetSize(size); });
  shield.SetSize(label.size);
  const ActiveDrawer active(target, &shield);
  shield.DrawPoint(target, {Saturate(std::int64_t{label.place.anchor.x} + label.size.cx / 2),
                            Saturate(std::int64_t{label.place.anchor.y} + label.size.cy / 2)});
}

void DrawCaption(const CDrawTarget& target, const LabelRecord& label) {
  RECT box =
      OffsetRect({0, 0, label.size.cx, label.size.cy}, label.place.anchor.x, label.place.anchor.y);
  if (label.shield) {
    const SIZE text = label.font->MeasureText(target, label.text);
    const POINT inset{(label.size.cx - text.cx) / 2, (label.size.cy - text.cy) / 2};
    box = OffsetRect({0, 0, text.cx, text.cy}, std::int64_t{box.left} + inset.x,
                     std::int64_t{box.top} + inset.y);
  }
  if (label.text.find_first_of("\r\n") == std::string::npos) {
    label.font->DrawText(target, {box.left, box.top}, label.text);
  } else {
    label.font->DrawTextAligned(target, label.text, box);
  }
}

/// The corner and the glyphs of a turned text are each rounded to whole pixels, which can push a
/// stray pixel past the margin. That pixel is left out.
void DrawTurnedCaption(const CDrawTarget& target, const LabelRecord& label) {
  const SavedDC saved(target.dc);
  IntersectClipRect(target.dc, label.place.rect);
  DrawCaption(target, label);
}

}  // namespace

void CLabelList::Draw(const CDrawTarget& target) const {
  TurnedFont font(target);
  for (const LabelRecord& label : records_) {
    font.Switch(*label.font, label.place.angle);
    if (label.shield) DrawShield(target, label);
    if (label.place.angle == 0) {
      DrawCaption(target, label);
    } else {
      DrawTurnedCaption(target, label);
    }
  }
}

}  // namespace orvane
