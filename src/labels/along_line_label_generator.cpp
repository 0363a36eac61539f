#include "labels/along_line_label_generator.h"

#include <cmath>
#include <cstdint>

namespace orvane {
namespace {

constexpr double kShortestForcedShare = 0.4;

/// A shade above 1800 / pi, so that a whole angle is not truncated to the tenth below it.
constexpr double kTenthsPerRadian = 572.9577951326094;

/// Where on a line the middle of a text stands, and which way the line runs there.
struct Footing {
  DPoint centre;
  DPoint direction;
};

DPoint Between(DPoint from, DPoint to) { return {to.x - from.x, to.y - from.y}; }

/// Finds the footing of a text on one piece of a line.
class CFootingFinder {
 public:
  CFootingFinder(const CMeasuredLine& piece, int width, int gap)
      : piece_(piece), width_(width), half_(width / 2), gap_(gap), middle_(piece.Length() / 2) {}

  std::optional<Footing> Find(bool forced) const {
    if (piece_.Length() <= width_) {
      if (forced && piece_.Length() > kShortestForcedShare * width_) return OnWholePiece();
      return std::nullopt;
    }
    const std::size_t segment = piece_.SegmentAt(middle_);
    return Holds(segment) ? OnMiddleSegment(segment) : SearchOutwardsFrom(segment);
  }

 private:
  bool Holds(std::size_t segment) const { return piece_.SegmentLength(segment) > width_; }

  Footing OnWholePiece() const {
    return {piece_.CentreOf(0, piece_.Length()),
            Between(piece_.Vertex(0), piece_.Vertex(piece_.SegmentCount()))};
  }

  Footing OnMiddleSegment(std::size_t segment) const {
    const double before = middle_ - piece_.DistanceTo(segment);
    const double after = piece_.DistanceTo(segment + 1) - middle_;
    if (gap_ > before - half_) return NearBend(segment, half_ + gap_);
    if (gap_ > after - half_) return NearBend(segment, gap_ + half_ + after);
    return OnSegment(segment, before);
  }

  /// Takes the nearer of the next segments on either side, until one side has no more.
  Footing SearchOutwardsFrom(std::size_t segment) const {
    std::size_t back = segment, ahead = segment + 1;
    while (back > 0 && ahead < piece_.SegmentCount()) {
      if (middle_ - piece_.DistanceTo(back) >= piece_.DistanceTo(ahead) - middle_) {
        if (Holds(ahead)) return NearBend(ahead, half_ + gap_);
        ++ahead;
      } else if (Holds(--back)) {
        return NearBend(back, piece_.SegmentLength(back) - half_ - gap_);
      }
    }
    return OnMiddleStretch();
  }

  /// At `distance` along the segment, or on its middle when it has no room for the gaps.
  Footing NearBend(std::size_t segment, double distance) const {
    const double length = piece_.SegmentLength(segment);
    return OnSegment(segment, length <= width_ + 2 * gap_ ? length / 2 : distance);
  }

  Footing OnSegment(std::size_t segment, double distance) const {
    const DPoint start = piece_.Vertex(segment);
    const DPoint direction = Between(start, piece_.Vertex(segment + 1));
    const double length = piece_.SegmentLength(segment);
    return {{start.x + direction.x * distance / length, start.y + direction.y * distance / length},
            direction};
  }

  Footing OnMiddleStretch() const {
    const double start = (piece_.Length() - width_) / 2;
    const DPoint chord = Between(piece_.PointAt(start), piece_.PointAt(start + width_));
    return {piece_.CentreOf(start, width_), {std::trunc(chord.x + 0.5), std::trunc(chord.y + 0.5)}};
  }

  const CMeasuredLine& piece_;
  double width_;
  double half_;  ///< Of the width, in whole pixels.
  double gap_;
  double middle_;
};

/// The cosine and the sine of `direction`, reversed if it points to the left.
DPoint RightwardUnit(DPoint direction) {
  if (direction.x == 0 && direction.y == 0) return {1, 0};
  if (direction.x < 0) direction = {-direction.x, -direction.y};
  const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  return {direction.x / length, direction.y / length};
}

}  // namespace

CLabelCandidates CAlongLineLabelGenerator::MakeCandidates(std::span<const POINT> line, SIZE size,
                                                          int gap, int lift, bool forced) {
  return ForEachPiece(line, [&](const CMeasuredLine& piece) -> std::optional<LabelCandidate> {
    const std::optional<Footing> footing = CFootingFinder(piece, size.cx, gap).Find(forced);
    if (!footing) return std::nullopt;
    return TurnBox(footing->centre, footing->direction, size, lift);
  });
}

LabelCandidate CAlongLineLabelGenerator::TurnBox(DPoint centre, DPoint direction, SIZE size,
                                                 int lift) const {
  const DPoint unit = RightwardUnit(direction);
  const auto turn = [&](double x, double y) {
    const double dx = x - centre.x, dy = y - centre.y;
    return POINT{ToPixel(dx * unit.x - dy * unit.y + centre.x),
                 ToPixel(dy * unit.x + dx * unit.y + centre.y)};
  };

  const double width = size.cx + 2.0 * margin(), height = size.cy + 2.0 * margin();
  const double left = centre.x - width / 2, right = left + width;
  const double bottom = centre.y - (static_cast<double>(lift) - margin()), top = bottom - height;
  const POINT top_left = turn(left, top), top_right = turn(right, top);

  // The lowest corner completes the parallelogram of the other three.
  RECT rect;
  if (unit.y <= 0) {
    const POINT bottom_right = turn(right, bottom);
    rect = {top_left.x, top_right.y, bottom_right.x,
            Saturate(std::int64_t{top_left.y} + bottom_right.y - top_right.y)};
  } else {
    const POINT bottom_left = turn(left, bottom);
    rect = {bottom_left.x, top_left.y, top_right.x,
            Saturate(std::int64_t{top_right.y} + bottom_left.y - top_left.y)};
  }

  const POINT anchor = turn(ToPixel(centre.x - size.cx * 0.5), ToPixel(centre.y - size.cy - lift));
  return {rect, anchor, Saturate(std::asin(-unit.y) * kTenthsPerRadian)};
}

}  // namespace orvane
