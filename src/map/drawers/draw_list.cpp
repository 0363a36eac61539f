/*
 * Copies shapes into flat arrays as they come and replays them once for each later pass. A run
 * holds the offsets at which its data starts and an item only its kind and part count, so a replay
 * has to walk parts and points forward in the order in which `Add` appended them.
 */
#include "map/drawers/draw_list.h"

#include <numeric>

namespace orvane {

void CDrawList::Add(const CDeviceShape& shape, CDrawer& drawer) {
  if (drawer.GetDrawLevel() == DrawPass::kMain || IsPointType(shape.GetKind())) return;
  // Only the last run is compared: drawers A, A, B, A give three runs, which keeps the shapes in
  // order.
  if (runs_.empty() || runs_.back().drawer != &drawer) {
    runs_.push_back({&drawer, items_.size(), part_sizes_.size(), points_.size()});
  }
  const std::span<const POINT> points = shape.GetPointData();
  const std::span<const LONG> part_sizes = shape.GetPartCounts();
  points_.insert(points_.end(), points.begin(), points.end());
  part_sizes_.insert(part_sizes_.end(), part_sizes.begin(), part_sizes.end());
  items_.push_back({shape.GetKind(), static_cast<UINT>(part_sizes.size())});
  ++runs_.back().item_count;
}

void CDrawList::Draw(const CDrawTarget& target) const {
  for (const DrawPass pass : {DrawPass::kInner, DrawPass::kCenter}) {
    for (const Run& run : runs_) {
      if (run.drawer->GetDrawLevel() >= pass) DrawRun({target.dc, pass}, run);
    }
  }
}

void CDrawList::DrawRun(const CDrawTarget& target, const Run& run) const {
  const CActiveDrawer active(target, run.drawer.get());
  std::span<const LONG> sizes_left = std::span(part_sizes_).subspan(run.first_part);
  std::span<const POINT> points_left = std::span(points_).subspan(run.first_point);
  for (const Item& item : std::span(items_).subspan(run.first_item, run.item_count)) {
    const std::span<const LONG> sizes = sizes_left.first(item.part_count);
    // The number of points is not stored: parts of 3 and 4 take the next 7.
    const std::size_t point_count = std::accumulate(sizes.begin(), sizes.end(), std::size_t{0});
    run.drawer->DrawShape(target, item.kind, points_left.first(point_count), sizes);
    sizes_left = sizes_left.subspan(sizes.size());
    points_left = points_left.subspan(point_count);
  }
}

}  // namespace orvane
