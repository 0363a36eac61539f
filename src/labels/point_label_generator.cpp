/*
 * Computes three columns and three rows for the box's top left corner and pairs them into places
 * around the point.
 */
#include "labels/point_label_generator.h"

#include <cstdint>

namespace orvane {

CLabelCandidates CPointLabelGenerator::MakeCandidates(POINT point, SIZE size, POINT offset) const {
  // Widened so that sums beyond the range of LONG reach Saturate without overflowing.
  const std::int64_t x = point.x, y = point.y;
  const LONG left = Saturate(x - size.cx - offset.x);
  const LONG centre = Saturate(x - size.cx / 2);
  const LONG right = Saturate(x + offset.x);
  const LONG above = Saturate(y - size.cy - offset.y);
  const LONG level = Saturate(y - size.cy / 2);
  const LONG below = Saturate(y + offset.y);

  // The order is a preference, as the resolver takes the first among candidates with equally few
  // rivals.
  const POINT anchors[] = {{right, above},  {right, below},  {left, above},  {left, below},
                           {centre, above}, {centre, below}, {right, level}, {left, level}};
  CLabelCandidates candidates;
  for (const POINT anchor : anchors) candidates.Add(LabelCandidate::Upright(anchor, size, margin_));
  return candidates;
}

}  // namespace orvane
