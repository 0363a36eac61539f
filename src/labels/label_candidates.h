#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "platform/system/rect.h"

namespace orvane {

/// One place where a label could stand.
struct LabelCandidate {
  RECT rect;      ///< The pixels that it would reserve, margin included.
  POINT anchor;   ///< The top left corner of the text, which turns with the text.
  int angle = 0;  ///< Tenths of a degree, counter-clockwise on the screen.

  static constexpr LabelCandidate Upright(POINT anchor, SIZE size, int margin) {
    return {InflateRect(RectAt(anchor, size), margin, margin), anchor};
  }

  friend constexpr bool operator==(const LabelCandidate&, const LabelCandidate&) = default;
};

/// The places proposed for one label, the preferred one first.
class CLabelCandidates {
 public:
  using value_type = LabelCandidate;
  static constexpr std::size_t kCapacity = 8;

  void Add(const LabelCandidate& candidate) {
    assert(!IsFull());
    items_[size_++] = candidate;
  }

  bool IsFull() const { return size_ == kCapacity; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const LabelCandidate* begin() const { return items_.data(); }
  const LabelCandidate* end() const { return items_.data() + size_; }
  const LabelCandidate& operator[](std::size_t index) const { return items_[index]; }

 private:
  std::array<LabelCandidate, kCapacity> items_;
  std::size_t size_ = 0;
};

}  // namespace orvane
