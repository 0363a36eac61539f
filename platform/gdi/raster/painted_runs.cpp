/*
 * Remembers painted runs per row, so that a stroke fills only the gaps between them. `Begin` must
 * come before painting or asking, as the rest reads the surface it stores. `Paint` and `Forget`
 * change rows and only mark their groups; `HasPainted` brings a marked group up to date when it is
 * next asked about. Forgetting a painted run costs a repaint, while keeping one that was drawn
 * over would leave wrong pixels.
 */
#include "platform/gdi/raster/painted_runs.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/system/rect.h"

namespace orvane {
namespace {

bool IsShorter(const PaintedRuns::Run& a, const PaintedRuns::Run& b) {
  return a.Length() < b.Length();
}

}  // namespace

void PaintedRuns::Begin(const Surface& surface, Ink ink) {
  if (Holds(surface) && ink == ink_) return;
  surface_ = surface;
  ink_ = ink;
  all_painted_ = false;
  const LONG height = Height(surface.clip());
  rows_.assign(height, {});
  for (int level = 0; level < kLevels; ++level) {
    // Rounded up, so a last group may be short: 20 rows make 3 groups of 8 and 1 of 256.
    groups_[level].assign((height + kGroupHeights[level] - 1) / kGroupHeights[level], {});
  }
}

void PaintedRuns::Forget(const Surface& surface, const RECT& area) {
  // Rows are indexed from the top of the stored clip rectangle, so for any other surface all is
  // dropped.
  if (!Holds(surface)) return Forget();
  const RECT& clip = surface_->clip();
  const LONG top = std::max(area.top, clip.top), bottom = std::min(area.bottom, clip.bottom);
  for (LONG y = top; y < bottom; ++y) {
    rows_[y - clip.top].Cut(area);
    Changed(y);
  }
}

bool PaintedRuns::HasPainted(int level, LONG y, Run run) {
  // May answer false though every row has painted the run, since a group looks only at the longest
  // run of each row. Asking row by row then settles it.
  return Settled(level, (y - Top()) / kGroupHeights[level]).Contains(run);
}

bool PaintedRuns::HasPainted(LONG y, Run run) const {
  const Row& row = rows_[y - Top()];
  return std::any_of(row.runs.begin(), row.runs.begin() + row.count,
                     [&](const Run& painted) { return painted.Contains(run); });
}

void PaintedRuns::Paint(LONG y, Run run) {
  ++work_.rows;
  Row& row = rows_[y - Top()];
  const auto begin = row.runs.begin(), end = begin + row.count;
  // The runs that touch the new one are painted already, and merge with it.
  auto first = std::find_if(begin, end, [&](const Run& old) { return old.right >= run.left; });
  auto last = first;
  LONG unpainted = run.left;
  Run merged = run;
  // With [10, 20) and [30, 40) kept, painting [15, 35) fills only [20, 30) and merges all into
  // [10, 40).
  for (; last != end && last->left <= run.right; ++last) {
    Fill(y, unpainted, last->left);
    unpainted = std::max(unpainted, last->right);
    merged = {std::min(merged.left, last->left), std::max(merged.right, last->right)};
  }
  Fill(y, unpainted, run.right);
  // The new run lay within an old one, so the groups stay settled and `all_painted_` stands.
  if (last - first == 1 && *first == merged) return;

  if (first == last && row.count == Row::kCapacity) {
    // No room: the shortest of the old runs is forgotten. The new one is kept, for the next
    // stroke is most likely to come near it.
    const auto shortest = std::min_element(begin, end, IsShorter);
    // Removing an earlier run shifts the later ones down by one, and the insertion point with
    // them.
    if (shortest < first) --first;
    std::copy(shortest + 1, end, shortest);
    --row.count;
    last = first;
  }
  if (first == last) {
    std::copy_backward(first, begin + row.count, begin + row.count + 1);
    ++row.count;
  } else {
    std::copy(last, begin + row.count, first + 1);
    // The merged run takes one slot, and the other runs it absorbed free theirs.
    row.count -= (last - first) - 1;
  }
  *first = merged;
  Changed(y);
}

void PaintedRuns::PaintAll() {
  const RECT& clip = surface_->clip();
  surface_->FillRect(clip, ink_);
  work_.pixels += static_cast<std::uint64_t>(Width(clip)) * Height(clip);
  const Run all{clip.left, clip.right};
  std::ranges::fill(rows_, Row{{all}, 1});
  // Each group is given its answer directly, so none is left marked as changed.
  for (std::vector<Group>& groups : groups_) std::ranges::fill(groups, Group{all});
  all_painted_ = true;
}

void PaintedRuns::Fill(LONG y, std::int64_t left, std::int64_t right) {
  // `Paint` passes an empty or reversed gap wherever an old run covers that stretch.
  if (left >= right) return;
  surface_->FillSpan(y, left, right, ink_);
  work_.pixels += right - left;
}

bool PaintedRuns::Holds(const Surface& surface) const {
  return surface_ && surface_->origin() == surface.origin() && surface_->clip() == surface.clip();
}

void PaintedRuns::Changed(LONG y) {
  for (int level = 0; level < kLevels; ++level) {
    // Both levels are marked, as a large group reads its small ones again only when it is itself
    // marked.
    groups_[level][(y - Top()) / kGroupHeights[level]].changed = true;
  }
  all_painted_ = false;
}

/// The run that a group's rows, or the smaller groups in it, share.
const PaintedRuns::Run& PaintedRuns::Settled(int level, std::size_t index) {
  Group& group = groups_[level][index];
  if (!group.changed) return group.shared;
  // Starts at the widest range and narrows. Rows with [0, 50) and [60, 90) give [60, 50), which
  // contains no run that has any pixels.
  Run shared{std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()};
  const auto share = [&](const Run& run) {
    shared = {std::max(shared.left, run.left), std::min(shared.right, run.right)};
  };
  if (level == 0) {
    const std::size_t first = index * kGroupHeights[0];
    const std::size_t last = std::min(first + kGroupHeights[0], rows_.size());
    for (std::size_t row = first; row < last; ++row) share(rows_[row].Longest());
  } else {
    // The ratio is 256 / 8 = 32, so large group 2 takes small groups 64 to 95, or fewer at the
    // bottom.
    const std::size_t ratio = kGroupHeights[level] / kGroupHeights[level - 1];
    const std::size_t last = std::min((index + 1) * ratio, groups_[level - 1].size());
    for (std::size_t smaller = index * ratio; smaller < last; ++smaller) {
      share(Settled(level - 1, smaller));
    }
  }
  // This also resets `changed` to false.
  group = {shared};
  return group.shared;
}

const PaintedRuns::Run& PaintedRuns::Row::Longest() const {
  static constexpr Run kNone;
  // Static, since a reference to it is returned. Being empty, it leaves the group nothing to
  // share.
  if (count == 0) return kNone;
  return *std::max_element(runs.begin(), runs.begin() + count, IsShorter);
}

/// Each run keeps its sides; when they are too many, the shortest are forgotten.
void PaintedRuns::Row::Cut(const RECT& area) {
  // A cut can split each run in two: [0, 100) cut by [40, 60) leaves [0, 40) and [60, 100). A run
  // clear of the area survives whole as one side.
  std::array<Run, 2 * kCapacity> sides;
  std::size_t kept = 0;
  for (const Run& run : std::span(runs).first(count)) {
    for (const Run side : {Run{run.left, std::min(run.right, area.left)},
                           Run{std::max(run.left, area.right), run.right}}) {
      if (side.left < side.right) sides[kept++] = side;
    }
  }
  for (; kept > kCapacity; --kept) {
    const auto shortest = std::min_element(sides.begin(), sides.begin() + kept, IsShorter);
    // Closing the gap keeps the runs in order from left to right, which the search in `Paint`
    // relies on.
    std::copy(shortest + 1, sides.begin() + kept, shortest);
  }
  std::copy_n(sides.begin(), kept, runs.begin());
  count = kept;
}

}  // namespace orvane
