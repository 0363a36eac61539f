#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "labels/label_candidates.h"
#include "labels/label_grid.h"
#include "labels/label_registry.h"
#include "labels/label_set.h"
#include "labels/obstacle_grid.h"

namespace orvane {

/// Chooses at most one candidate for each label of a batch, so that no two overlap.
///
/// Each candidate counts its rivals: the candidates of other labels that it overlaps. The earliest
/// label that has a candidate without rivals is placed first. When there is none, the earliest
/// label takes its candidate with the fewest rivals, and those are withdrawn. A placed label is an
/// obstacle to every later batch. Rectangles that only touch do not overlap.
///
/// Rivals are sought only among the labels that a grid finds nearby, and the labels that are ready
/// to be placed are kept in a set, so no step scans the whole batch.
class CLabelResolver {
 public:
  static constexpr int kMaxLabels = CLabelSet::kCapacity;

  /// Candidates must lie inside `view`; obstacles need not.
  explicit CLabelResolver(const RECT& view) : obstacles_(view), grid_(view) {}

  /// Starts a batch; obstacles stay. False when `max_labels` is above `kMaxLabels`.
  bool Reset(int max_labels);

  /// Keeps the labels that are added from now on off `rect`.
  void AddObstacle(const RECT& rect) { obstacles_.Add(rect); }

  /// False when the batch is full, or when every candidate overlaps an obstacle.
  bool AddLabel(int key, const CLabelCandidates& candidates);

  void Solve();
  void Emit(CLabelRegistry& registry) const;

 private:
  struct Label {
    static constexpr int kWithdrawn = std::numeric_limits<int>::max();

    int key = 0;
    CLabelCandidates candidates;
    /// For each candidate the number of its rivals, or `kWithdrawn`.
    std::array<int, CLabelCandidates::kCapacity> rivals{};
    CLabelSet neighbours;
    std::optional<std::size_t> chosen;

    /// The first of the candidates that have the fewest rivals.
    std::size_t BestSlot() const;
  };

  /// One candidate of one label.
  struct Slot {
    std::size_t label;
    std::size_t candidate;
  };

  template <class Visit>
  void ForEachRival(Slot slot, Visit visit);
  int& RivalCount(Slot slot) { return labels_[slot.label].rivals[slot.candidate]; }

  void FindNeighbours(std::size_t label);
  void CountRivals(std::size_t label);
  void Classify(std::size_t label);
  void Place(std::size_t label);
  void Withdraw(Slot slot);

  CObstacleGrid obstacles_;
  CLabelGrid grid_;
  int max_labels_ = kMaxLabels;
  std::vector<Label> labels_;
  CLabelSet waiting_;    ///< The labels that still have a candidate.
  CLabelSet unopposed_;  ///< Those of them that have one without rivals.
};

}  // namespace orvane
