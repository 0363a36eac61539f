#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// Finds, in a region given row by row, the rectangle that leaves the most room around a box: the
/// one with the largest product of spare width and spare height, and the first to end among equals.
///
/// A run is a starting row with the spans that have been inside the region ever since. Each row
/// narrows the runs, and a run is scored just before it loses anything. Spans too narrow for the
/// box are dropped at once, and so is a run that an older one has become equal to, so that few
/// runs are ever open.
class CRoomFinder {
 public:
  void Begin(std::int64_t box_width, std::int64_t box_height);

  /// The next row, counted from 0, as its sorted crossings: the region lies between each pair.
  void AddRow(std::span<const LONG> crossings);

  /// Nothing unless some rectangle is both wider and taller than the box.
  std::optional<RECT> Finish();

 private:
  struct Span {
    LONG left, right;
    std::int64_t Width() const { return std::int64_t{right} - left; }
    friend bool operator==(Span, Span) = default;
  };

  struct Run {
    LONG top;
    std::size_t first, count;  ///< Its place in `Runs::spans`.
  };

  /// Oldest first. Each run's spans lie within those of the next.
  struct Runs {
    std::vector<Run> runs;
    std::vector<Span> spans;

    std::span<const Span> SpansOf(const Run& run) const {
      return std::span(spans).subspan(run.first, run.count);
    }
  };

  void IntersectWithRow(std::span<const Span> spans);
  void Continue(LONG top, std::span<const Span> spans);
  void Score(const Run& run);

  std::int64_t box_width_ = 0;
  std::int64_t box_height_ = 0;
  LONG row_ = 0;
  std::vector<Span> row_spans_;
  std::vector<Span> common_;
  Runs open_;
  Runs next_;
  std::int64_t best_score_ = 0;
  std::optional<RECT> best_;
};

}  // namespace orvane
