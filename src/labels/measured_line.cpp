/*
 * Keeps a running distance for each point, so that a position along the line is found by binary
 * search and then interpolated within one segment. Measure must come first, and it keeps only a
 * view of the points.
 */
#include "labels/measured_line.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void CMeasuredLine::Measure(std::span<const POINT> points) {
  points_ = points;
  distances_.resize(points.size());
  distances_[0] = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double dx = Vertex(i).x - Vertex(i - 1).x, dy = Vertex(i).y - Vertex(i - 1).y;
    distances_[i] = distances_[i - 1] + std::sqrt(dx * dx + dy * dy);
  }
}

std::size_t CMeasuredLine::SegmentAt(double distance) const {
  const auto second = distances_.begin() + 1;
  // The first and last distances are left out of the search, which confines the result to real
  // segments even for a distance outside the line. With distances 0, 10, 10, 40, a distance of 10
  // gives segment 2 and skips the one without length.
  return std::upper_bound(second, distances_.end() - 1, distance) - second;
}

DPoint CMeasuredLine::PointAt(double distance) const {
  const std::size_t segment = SegmentAt(distance);
  const DPoint from = Vertex(segment), to = Vertex(segment + 1);
  if (distance <= DistanceTo(segment)) return from;
  const double rest = DistanceTo(segment + 1) - distance;
  if (rest <= 0) return to;
  // Above zero, since the two tests before have put `distance` strictly inside the segment.
  const double length = SegmentLength(segment);
  return {to.x - (to.x - from.x) * rest / length, to.y - (to.y - from.y) * rest / length};
}

DPoint CMeasuredLine::CentreOf(double start, double length) const {
  DPoint sum{0, 0};
  DPoint position = PointAt(start);
  double reached = start;
  const auto advance_to = [&](DPoint next, double distance) {
    // Twice the middle of the stretch, weighted by its length; the division by `2 * length` at the
    // end makes up for both, so `length` must not be zero.
    sum.x += (position.x + next.x) * (distance - reached);
    sum.y += (position.y + next.y) * (distance - reached);
    position = next;
    reached = distance;
  };

  const double end = start + length;
  for (std::size_t i = SegmentAt(start) + 1; i < SegmentCount() && DistanceTo(i) < end; ++i) {
    advance_to(Vertex(i), DistanceTo(i));
  }
  advance_to(PointAt(end), end);
  return {sum.x / (2 * length), sum.y / (2 * length)};
}

}  // namespace orvane
