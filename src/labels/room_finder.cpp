/*
 * Sweeps the region downwards, with Begin first, AddRow for each row and Finish last. Each row
 * turns the runs of `open_` into those of `next_`, and the two are then swapped to reuse their
 * buffers.
 */
#include "labels/room_finder.h"

#include <algorithm>
#include <utility>

namespace orvane {

void CRoomFinder::Begin(std::int64_t box_width, std::int64_t box_height) {
  box_width_ = box_width;
  box_height_ = box_height;
  row_ = 0;
  open_.runs.clear();
  best_score_ = 0;
  best_.reset();
}

void CRoomFinder::AddRow(std::span<const LONG> crossings) {
  row_spans_.clear();
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const Span span{crossings[i], crossings[i + 1]};
    if (span.Width() > box_width_) row_spans_.push_back(span);
  }

  next_.runs.clear();
  next_.spans.clear();
  for (const Run& run : open_.runs) {
    IntersectWithRow(open_.SpansOf(run));
    // Scored before the narrowing, while `row_` is the first row that the old spans do not survive
    // and thus the rectangle's exclusive bottom.
    if (!std::ranges::equal(common_, open_.SpansOf(run))) Score(run);
    Continue(run.top, common_);
  }
  // Added last because it is the youngest run, which keeps the runs oldest first.
  Continue(row_, row_spans_);
  std::swap(open_, next_);
  ++row_;
}

std::optional<RECT> CRoomFinder::Finish() {
  for (const Run& run : open_.runs) Score(run);
  return best_;
}

/// Leaves in `common_` what `spans` share with the current row.
void CRoomFinder::IntersectWithRow(std::span<const Span> spans) {
  common_.clear();
  auto a = spans.begin();
  auto b = row_spans_.begin();
  while (a != spans.end() && b != row_spans_.end()) {
    const Span shared{std::max(a->left, b->left), std::min(a->right, b->right)};
    if (shared.Width() > box_width_) common_.push_back(shared);
    // The span that ends first cannot meet anything further right, so only that one is passed.
    if (a->right < b->right) {
      ++a;
    } else {
      ++b;
    }
  }
}

/// Carries a run into the next row, unless it is empty or an older run holds the same spans.
void CRoomFinder::Continue(LONG top, std::span<const Span> spans) {
  if (spans.empty()) return;
  // The last run is enough to compare with: the runs are nested, so equal ones are neighbours.
  if (!next_.runs.empty() && std::ranges::equal(spans, next_.SpansOf(next_.runs.back()))) return;
  next_.runs.push_back({top, next_.spans.size(), spans.size()});
  for (const Span span : spans) next_.spans.push_back(span);
}

void CRoomFinder::Score(const Run& run) {
  const Span widest = std::ranges::max(open_.SpansOf(run), {}, &Span::Width);
  // For a box of 10 by 4, a span 30 wide over 10 rows scores 20 * 6 = 120. A run no taller than
  // the box scores zero or less and never beats the initial 0.
  const std::int64_t score = (widest.Width() - box_width_) * (row_ - run.top - box_height_);
  if (score <= best_score_) return;
  best_score_ = score;
  best_ = RECT{widest.left, run.top, widest.right, row_};
}

}  // namespace orvane
