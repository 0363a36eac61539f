#include "map/callouts/balloon.h"

#include <algorithm>
#include <cstdint>

#include "platform/system/rect.h"

namespace orvane {
namespace {

/// Between the text and each side of the box.
constexpr RECT kPadding{2, 1, 1, 1};

/// Where the tail leaves the box: `near` lies towards the corner and `far` towards the middle.
struct TailRoot {
  LONG near, far;
};

TailRoot FindTailRoot(const RECT& box, bool at_left) {
  const std::int64_t near = std::min<std::int64_t>(Width(box) / 8, 4);
  const std::int64_t far = near + std::min(Width(box) / 4, Height(box) * 9 / 10);
  if (at_left) return {Saturate(box.left + near), Saturate(box.left + far)};
  return {Saturate(box.right - near), Saturate(box.right - far)};
}

}  // namespace

CBalloon::CBalloon(POINT anchor, SIZE text, POINT indent, SIZE canvas, std::optional<POINT> placed)
    : anchor_(anchor) {
  const std::int64_t width = std::int64_t{text.cx} + kPadding.left + kPadding.right;
  const std::int64_t height = std::int64_t{text.cy} + kPadding.top + kPadding.bottom;
  const std::int64_t x = anchor.x, y = anchor.y;
  std::int64_t left, top;
  if (placed && (y < placed->y || y > placed->y + height)) {
    left = placed->x;
    top = placed->y;
  } else {
    const bool room_right = x + indent.x + width < canvas.cx;
    const bool room_above = y - indent.y - height > 0;
    const bool room_below = y + indent.y + height < canvas.cy;
    left = room_right ? x + indent.x : x - indent.x - width;
    top = room_above || !room_below ? y - indent.y - height : y + indent.y;
  }
  box_ = {Saturate(left), Saturate(top), Saturate(left + width), Saturate(top + height)};
}

RECT CBalloon::TextRect() const {
  const POINT first = OffsetPoint({box_.left, box_.top}, kPadding.left, kPadding.top);
  const POINT last = OffsetPoint({box_.right, box_.bottom}, -kPadding.right, -kPadding.bottom);
  return {first.x, first.y, last.x, last.y};
}

std::array<POINT, 7> CBalloon::Outline() const {
  const auto [left, top, right, bottom] = box_;
  const std::int64_t middle = left + Width(box_) / 2;
  if (anchor_.y <= top) {
    const auto [near, far] = FindTailRoot(box_, anchor_.x <= middle);
    return {{{left, top},
             {std::min(near, far), top},
             anchor_,
             {std::max(near, far), top},
             {right, top},
             {right, bottom},
             {left, bottom}}};
  }
  const auto [near, far] = FindTailRoot(box_, anchor_.x < middle || anchor_.y < bottom);
  return {{{left, top},
           {right, top},
           {right, bottom},
           {std::max(near, far), bottom},
           anchor_,
           {std::min(near, far), bottom},
           {left, bottom}}};
}

}  // namespace orvane
