#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/surface.h"
#include "platform/system/types.h"

namespace orvane {

/// What very wide pens of one ink have painted on a surface since anything else was drawn there,
/// so that they need not paint it again. Such a pen paints much of the canvas with each segment,
/// and each feature of a layer paints it over again; since an ink applied twice is the same as
/// once, what it has painted already is passed over. Drawing of any other kind must say what it
/// may have covered.
///
/// Each row keeps a few runs of painted pixels, apart from one another: strokes in different places
/// may take turns on the same rows. A group of rows keeps a run that lies within a run of each of
/// its rows, so that a stroke that reaches no farther in those rows passes over them at once.
/// Groups come in two sizes: the large ones settle most strokes in a few steps, and the small ones
/// keep the rows that a stroke must visit few where what is painted ends.
class PaintedRuns {
 public:
  /// From `left` to before `right`.
  struct Run {
    LONG left = 0, right = 0;

    friend bool operator==(const Run&, const Run&) = default;

    LONG Length() const { return right - left; }
    bool Contains(Run run) const { return left <= run.left && run.right <= right; }
  };

  /// How many sizes of groups there are. Level 0 is the smallest.
  static constexpr int kLevels = 2;

  /// What it has done since it was made: the runs it was asked to paint, and the pixels it painted.
  struct Work {
    std::uint64_t rows = 0, pixels = 0;
  };

  /// Readies it for an ink on a surface. What it keeps holds only for the same ink, origin and
  /// clip rectangle.
  void Begin(const Surface& surface, Ink ink);

  void Forget() { surface_.reset(); }

  /// Only the rows of an area of `surface`, in its coordinates. They keep what lies on either side.
  void Forget(const Surface& surface, const RECT& area);

  bool IsAllPainted() const { return all_painted_; }

  /// The first row after the group of `y`, of the size `level`.
  LONG GroupEnd(int level, LONG y) const {
    return y - (y - Top()) % kGroupHeights[level] + kGroupHeights[level];
  }

  /// Whether each row of the group of `y` has painted all of `run`.
  bool HasPainted(int level, LONG y, Run run);

  /// Whether the row `y` has painted all of `run`.
  bool HasPainted(LONG y, Run run) const;

  /// Paints what the row `y` of the clip rectangle has not painted of `run`, which lies within it.
  void Paint(LONG y, Run run);

  void PaintAll();

  const Work& work() const { return work_; }

 private:
  static constexpr std::array<LONG, kLevels> kGroupHeights = {8, 256};

  struct Group {
    Run shared;
    bool changed = false;
  };

  /// From left to right, apart. When there is no room for a new one, the shortest is forgotten.
  struct Row {
    static constexpr std::size_t kCapacity = 4;

    const Run& Longest() const;
    void Cut(const RECT& area);

    std::array<Run, kCapacity> runs;
    std::size_t count = 0;
  };

  bool Holds(const Surface& surface) const;
  LONG Top() const { return surface_->clip().top; }
  void Changed(LONG y);
  const Run& Settled(int level, std::size_t index);

  void Fill(LONG y, std::int64_t left, std::int64_t right);

  std::optional<Surface> surface_;  ///< None while it knows nothing.
  Ink ink_;
  bool all_painted_ = false;
  std::vector<Row> rows_;
  std::array<std::vector<Group>, kLevels> groups_;
  Work work_;
};

}  // namespace orvane
