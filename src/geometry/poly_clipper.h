#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// Brings a line or a ring of pixels into a rectangle, borders included. What runs outside is not
/// dropped but laid on the border, so a ring still encloses the right area and a line stays one
/// list of points.
///
/// The four border lines divide the plane into nine zones. Each segment is cut where it passes
/// from column to column, each of those stretches where it passes from row to row, and the end of
/// every stretch is moved to the nearest point of the rectangle. A stretch in a corner zone adds
/// nothing: the stretch before it has already reached that corner.
///
/// One clipper serves shape after shape, and keeps the storage of its output.
class CPolyClipper {
 public:
  explicit CPolyClipper(const RECT& clip = {}) : clip_(clip) {}

  void SetClipRect(const RECT& clip) { clip_ = clip; }

  /// The clipped points, which the caller may change and which last until the next call.
  /// `closed` adds the segment from the last point back to the first. Nothing when the rectangle
  /// is empty or there are fewer than two points.
  std::optional<std::span<POINT>> Clip(std::span<const POINT> points, bool closed);

 private:
  void ClipSegment(POINT from, POINT to);
  POINT Project(POINT point) const;

  RECT clip_;
  std::vector<POINT> output_;
};

}  // namespace orvane
