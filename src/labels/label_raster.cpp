/*
 * Breaks a polygon's rings into edges, sweeps these from top to bottom, and gives the sorted
 * crossings of each row to the room finder, in whose rectangle the label is then centred.
 * BeginPolygon comes first, then AddRing for each ring, then FindPolygonLabel. The edges of all
 * rings go into one list, and during the sweep a second list holds those that cross the current
 * row.
 */
#include "labels/label_raster.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

/// The column in which Bresenham's walk from the upper end leaves row `y`.
LONG CLabelRaster::Edge::CrossingAt(LONG y) const {
  const std::int64_t across = std::abs(std::int64_t{lower.x} - upper.x);
  const std::int64_t down = std::int64_t{lower.y} - upper.y;
  const std::int64_t row = std::int64_t{y} - upper.y;
  // From (0, 0) to (10, 4) the rows 0 to 3 give 1, 3, 6 and 8 steps. `down` is above zero because
  // AddRing stores no level edges.
  const std::int64_t steps = (2 * across * row + (across > down ? across : down - 1)) / (2 * down);
  return static_cast<LONG>(lower.x > upper.x ? upper.x + steps : upper.x - steps);
}

bool CLabelRaster::BeginPolygon(SIZE size, const RECT& bounds) {
  edges_.clear();
  size_ = size;
  bounds_in_view_ = IsInView({bounds.left, bounds.top}) && IsInView({bounds.right, bounds.bottom});
  return Width(bounds) >= size.cx && Height(bounds) >= size.cy;
}

void CLabelRaster::AddRing(std::span<const POINT> ring) {
  // The bounds come from the data file, so the points are not taken to keep within them.
  if (!bounds_in_view_ || !std::ranges::all_of(ring, [this](POINT p) { return IsInView(p); })) {
    // The clipped ring lies in a buffer that the next call reuses, so its points are copied into
    // edges before this method returns.
    ring = clipper_.ClipRing(ring);
  }
  if (ring.empty()) return;
  // Starting from the last point closes the ring. If the ring repeats its first point at the end,
  // the extra edge has no height and is dropped.
  POINT from = ring.back();
  for (const POINT to : ring) {
    if (from.y != to.y) edges_.push_back(from.y < to.y ? Edge{from, to} : Edge{to, from});
    from = to;
  }
}

std::optional<LabelCandidate> CLabelRaster::FindPolygonLabel() {
  const std::optional<RECT> room = FindLargestRect();
  if (!room) return std::nullopt;
  const std::int64_t centre_x = (std::int64_t{room->left} + room->right) / 2;
  // For a room from 50 to 71 and a text 10 high, the centre is 60 and the text starts at 55.
  const std::int64_t centre_y = room->top + Height(*room) / 2;
  const POINT anchor{Saturate(centre_x - size_.cx / 2), Saturate(centre_y - size_.cy / 2)};
  return LabelCandidate::Upright(anchor, size_, margin_);
}

/// A ring may run along the far side of the last column and row without being clipped.
bool CLabelRaster::IsInView(POINT point) const {
  return point.x >= clip_.left && point.x <= std::int64_t{clip_.right} + 1 &&
         point.y >= clip_.top && point.y <= std::int64_t{clip_.bottom} + 1;
}

std::optional<RECT> CLabelRaster::FindLargestRect() {
  if (edges_.empty()) return std::nullopt;
  std::ranges::sort(edges_, {}, [](const Edge& edge) { return edge.upper.y; });
  room_finder_.Begin(size_.cx + 2 * std::int64_t{margin_}, size_.cy + 2 * std::int64_t{margin_});

  active_edges_.clear();
  const LONG top = edges_.front().upper.y;
  auto next = edges_.begin();
  // Rows without edges, as between two separate parts, are passed on too, so the finder's row
  // numbers stay equal to y - top and the offset at the end holds.
  for (LONG y = top; next != edges_.end() || !active_edges_.empty(); ++y) {
    for (; next != edges_.end() && next->upper.y == y; ++next) active_edges_.push_back(*next);
    room_finder_.AddRow(CrossingsAt(y));
    // An edge from row 3 to row 7 counts in rows 3 to 6. Where two edges meet end to end, the
    // shared row is thus counted once, and closed rings give an even number of crossings.
    std::erase_if(active_edges_, [y](const Edge& edge) { return edge.lower.y - 1 == y; });
  }

  const std::optional<RECT> room = room_finder_.Finish();
  return room ? std::optional(OffsetRect(*room, 0, top)) : std::nullopt;
}

std::span<const LONG> CLabelRaster::CrossingsAt(LONG y) {
  crossings_.clear();
  for (const Edge& edge : active_edges_) crossings_.push_back(edge.CrossingAt(y));
  std::ranges::sort(crossings_);
  return crossings_;
}

}  // namespace orvane
