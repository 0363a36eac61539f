#include "labels/label_clipper.h"

#include <algorithm>
#include <utility>

#include "platform/system/saturate.h"

namespace orvane {
namespace {

/// The borders that a point lies beyond.
enum Region : unsigned { kInside = 0, kBelow = 1, kRight = 2, kAbove = 4, kLeft = 8 };

double Slope(POINT from, POINT to) {
  return (static_cast<double>(to.y) - from.y) / (static_cast<double>(to.x) - from.x);
}

/// Where a line that is not level meets the row `y`.
POINT AtRow(POINT from, POINT to, LONG y) {
  if (from.x == to.x) return {from.x, y};
  return {Saturate((static_cast<double>(y) - from.y) / Slope(from, to) + from.x), y};
}

/// Where a line that is not vertical meets the column `x`.
POINT AtColumn(POINT from, POINT to, LONG x) {
  return {x, Saturate((static_cast<double>(x) - from.x) * Slope(from, to) + from.y)};
}

}  // namespace

std::span<const POINT> CLabelClipper::NextPiece() {
  output_.clear();
  while (rest_.size() >= 2) {
    const Segment segment{rest_[0], rest_[1]};
    rest_ = rest_.subspan(1);
    const std::optional<Segment> visible = ClipSegment(segment);
    if (!visible) continue;
    if (output_.empty()) output_.push_back(visible->from);
    output_.push_back(visible->to);
    if (visible->to != segment.to) break;
  }
  return output_;
}

std::span<const POINT> CLabelClipper::ClipRing(std::span<const POINT> ring) {
  output_.clear();
  if (ring.empty()) return output_;
  output_.push_back(Clamp(ring.front()));
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Segment segment{ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]};
    if (const std::optional<Segment> visible = ClipSegment(segment)) {
      FollowBorder({segment.from, visible->from});
      output_.push_back(visible->to);
      FollowBorder({visible->to, segment.to});
    } else {
      FollowBorder(segment);
    }
  }
  return output_;
}

unsigned CLabelClipper::RegionOf(POINT point) const {
  unsigned region = kInside;
  if (point.x < clip_.left) region |= kLeft;
  if (point.x > clip_.right) region |= kRight;
  if (point.y < clip_.top) region |= kAbove;
  if (point.y > clip_.bottom) region |= kBelow;
  return region;
}

POINT CLabelClipper::Clamp(POINT point) const {
  return {std::clamp(point.x, clip_.left, clip_.right),
          std::clamp(point.y, clip_.top, clip_.bottom)};
}

/// Where the segment passes through one of the borders in `region`.
std::optional<POINT> CLabelClipper::FindCrossing(Segment segment, unsigned region) const {
  const std::pair<Region, LONG> borders[] = {
      {kBelow, clip_.bottom}, {kRight, clip_.right}, {kAbove, clip_.top}, {kLeft, clip_.left}};
  for (const auto& [side, position] : borders) {
    if (!(region & side)) continue;
    const POINT crossing = side == kBelow || side == kAbove
                               ? AtRow(segment.from, segment.to, position)
                               : AtColumn(segment.from, segment.to, position);
    if (RegionOf(crossing) == kInside) return crossing;
  }
  return std::nullopt;
}

std::optional<CLabelClipper::Segment> CLabelClipper::ClipSegment(Segment segment) const {
  const unsigned from = RegionOf(segment.from), to = RegionOf(segment.to);
  if ((from | to) == kInside) return segment;
  if (from & to) return std::nullopt;

  const auto entry = FindCrossing(segment, from), exit = FindCrossing(segment, to);
  if (from != kInside && to != kInside && !(entry && exit)) return std::nullopt;
  // With one end inside, the other can miss both borders only by a rounding error at their corner.
  return Segment{entry.value_or(Clamp(segment.from)), exit.value_or(Clamp(segment.to))};
}

/// Appends the path along the border that stands in for a segment outside it.
void CLabelClipper::FollowBorder(Segment outside) {
  const auto [from, to] = outside;
  if (from == to) return;
  const bool rightwards = from.x < to.x;
  for (const LONG x :
       {rightwards ? clip_.left : clip_.right, rightwards ? clip_.right : clip_.left}) {
    if (std::min(from.x, to.x) < x && x < std::max(from.x, to.x)) {
      output_.push_back(Clamp(AtColumn(from, to, x)));
    }
  }
  output_.push_back(Clamp(to));
}

}  // namespace orvane
