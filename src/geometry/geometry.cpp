/*
 * Default implementations for geometries, built on the interface's own accessors.
 */
#include "geometry/geometry.h"

namespace orvane {

BOOL IGeometry::GetCenter(DPoint* center) const {
  *center = Extent().Center();
  return TRUE;
}

BOOL IGeometry::CopyPoints(UINT first, DPoint* buffer, UINT most, UINT* copied) const {
  if (first >= PointCount()) return FALSE;
  std::size_t to_skip = first, done = 0;
  for (UINT part = 0, parts = GetPartCount(); part < parts && done < most; ++part) {
    std::span<const DPoint> points = Part(part);
    // With parts of 3 and 4 points, a first of 4 skips the whole first part and one point of the
    // second, then copies from there.
    const std::size_t skipped = std::min(to_skip, points.size());
    to_skip -= skipped;
    points = points.subspan(skipped, std::min(points.size() - skipped, most - done));
    std::ranges::copy(points, buffer + done);
    done += points.size();
  }
  if (copied) *copied = static_cast<UINT>(done);
  return TRUE;
}

}  // namespace orvane
