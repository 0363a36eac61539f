#include "map/labeling/label_list.h"

#include "platform/gdi/dc_state.h"
#include "platform/system/rect.h"
#include "platform/system/scope_exit.h"

namespace orvane {
namespace {

/// Keeps one font selected at one angle. A font is upright again as soon as it is selected, since
/// it is shared with other users.
class CTurnedFont {
 public:
  explicit CTurnedFont(const CDrawTarget& target) : active_(target) {}

  void Switch(CFontData& font, int angle) {
    if (active_.get() == &font && angle_ == angle) return;
    active_.Switch(nullptr);
    font.SetRotation(angle);
    const ScopeExit set_upright([&] { font.SetRotation(0); });
    active_.Switch(&font);
    angle_ = angle;
  }

 private:
  CActiveFont active_;
  int angle_ = 0;
};

/// Stretches the shield over the label's box.
void DrawShield(const CDrawTarget& target, const LabelRecord& label) {
  CDrawer& shield = *label.shield;
  const ScopeExit restore_size([&shield, size = shield.GetSize()] { shield.SetSize(size); });
  shield.SetSize(label.size);
  const CActiveDrawer active(target, &shield);
  shield.DrawPoint(target, OffsetPoint(label.place.anchor, label.size.cx / 2, label.size.cy / 2));
}

/// A text fills its box, unless it stands in the middle of a shield.
void DrawCaption(const CDrawTarget& target, const LabelRecord& label) {
  const SIZE size = label.shield ? label.font->MeasureText(target, label.text) : label.size;
  const POINT corner =
      OffsetPoint(label.place.anchor, (label.size.cx - size.cx) / 2, (label.size.cy - size.cy) / 2);
  if (label.text.find_first_of("\r\n") == std::string::npos) {
    label.font->DrawText(target, corner, label.text);
  } else {
    label.font->DrawTextAligned(target, label.text, RectAt(corner, size));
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
  CTurnedFont font(target);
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
