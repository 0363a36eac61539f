#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// Cuts lines and rings down to what is visible of them. The clip rectangle includes all four of
/// its borders, and a crossing of a border is truncated to whole pixels.
///
/// The points handed out lie in a buffer that the next call reuses.
class CLabelClipper {
 public:
  /// `clip` must not be inverted.
  explicit CLabelClipper(const RECT& clip) : clip_(clip) {}

  /// Starts a walk along `line`, which must outlive the walk.
  void BeginLine(std::span<const POINT> line) { rest_ = line; }

  /// The line's next visible stretch, of two points or more; empty after the last.
  std::span<const POINT> NextPiece();

  /// A closed ring that encloses, by the even-odd rule, the visible part of what `ring` encloses.
  /// Where `ring` runs outside, the result runs along the border, perhaps there and back.
  std::span<const POINT> ClipRing(std::span<const POINT> ring);

 private:
  struct Segment {
    POINT from, to;
  };

  unsigned RegionOf(POINT point) const;
  POINT Clamp(POINT point) const;
  std::optional<POINT> FindCrossing(Segment segment, unsigned region) const;
  std::optional<Segment> ClipSegment(Segment segment) const;
  void FollowBorder(Segment outside);

  RECT clip_;
  std::span<const POINT> rest_;
  std::vector<POINT> output_;
};

}  // namespace orvane
