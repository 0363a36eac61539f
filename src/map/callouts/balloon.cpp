/*
 * Works out a callout's box from its text and joins it to the anchor in a single seven-point
 * polygon. BoxSize adds the padding that TextRect later takes off again, so the two must change
 * together. Outline picks the side for the tail from where the anchor lies relative to the box.
 */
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
  // A box 80 wide and 20 high gives `near` 4 and `far` 4 + min(20, 18) = 22. `far` is at most
  // three eighths of the width, so the root stays within its own half of the box.
  const std::int64_t near = std::min<std::int64_t>(Width(box) / 8, 4);
  const std::int64_t far = near + std::min(Width(box) / 4, Height(box) * 9 / 10);
  if (at_left) return {Saturate(box.left + near), Saturate(box.left + far)};
  return {Saturate(box.right - near), Saturate(box.right - far)};
}

}  // namespace

SIZE CBalloon::BoxSize(SIZE text) {
  return {Saturate(std::int64_t{text.cx} + kPadding.left + kPadding.right),
          Saturate(std::int64_t{text.cy} + kPadding.top + kPadding.bottom)};
}

CBalloon::CBalloon(POINT anchor, SIZE text, POINT corner)
    : anchor_(anchor), box_(RectAt(corner, BoxSize(text))) {}

CBalloon CBalloon::Preferred(POINT anchor, SIZE text, POINT indent, SIZE canvas) {
  const SIZE box = BoxSize(text);
  const std::int64_t x = anchor.x, y = anchor.y;
  // With the anchor at (390,10), a box of 60 by 20, an indent of (4,12) and a canvas of 400 by
  // 300, the right side fails at 454, and the box goes to x = 326. There is no room above either,
  // so its top is 22. A box that would just touch the border counts as having no room.
  const bool room_right = x + indent.x + box.cx < canvas.cx;
  const bool room_above = y - indent.y - box.cy > 0;
  const bool room_below = y + indent.y + box.cy < canvas.cy;
  const std::int64_t left = room_right ? x + indent.x : x - indent.x - box.cx;
  // Below is chosen only when it has room and above has none; when neither has, the box goes
  // above.
  const std::int64_t top = room_above || !room_below ? y - indent.y - box.cy : y + indent.y;
  return {anchor, text, {Saturate(left), Saturate(top)}};
}

RECT CBalloon::TextRect() const {
  const POINT first = OffsetPoint({box_.left, box_.top}, kPadding.left, kPadding.top);
  const POINT last = OffsetPoint({box_.right, box_.bottom}, -kPadding.right, -kPadding.bottom);
  return {first.x, first.y, last.x, last.y};
}

std::array<POINT, 7> CBalloon::Outline() const {
  const auto [left, top, right, bottom] = box_;
  const std::int64_t middle = left + Width(box_) / 2;
  // An anchor exactly on the left or right edge does not count as beside the box and is left to
  // the cases below.
  if (IsLevelWithAnchor() && (anchor_.x < left || anchor_.x > right)) {
    // From the middle half of the side that faces the anchor: a tail from the top or the bottom
    // would cross the box.
    const LONG upper = Saturate(top + Height(box_) / 4),
               lower = Saturate(bottom - Height(box_) / 4);
    // Clockwise runs up the left side and down the right one, so `lower` comes first here and
    // `upper` in the other case.
    if (anchor_.x < left) {
      return {{{left, top},
               {right, top},
               {right, bottom},
               {left, bottom},
               {left, lower},
               anchor_,
               {left, upper}}};
    }
    return {{{left, top},
             {right, top},
             {right, upper},
             anchor_,
             {right, lower},
             {right, bottom},
             {left, bottom}}};
  }
  if (anchor_.y <= top) {
    const auto [near, far] = FindTailRoot(box_, anchor_.x <= middle);
    // On the right half `near` is greater than `far`. Sorting them keeps the top edge running from
    // left to right, without which the outline would cross itself.
    return {{{left, top},
             {std::min(near, far), top},
             anchor_,
             {std::max(near, far), top},
             {right, top},
             {right, bottom},
             {left, bottom}}};
  }
  // Left over are anchors below the box and those inside it or on its bottom edge. One above the
  // bottom edge takes the left root wherever it lies.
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
