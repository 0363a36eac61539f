/*
 * Chooses at most one place for each label of a batch by counting, for every candidate, the
 * rivals: overlapping candidates of other labels still waiting. AddLabel builds the counts, Solve
 * places labels one by one and withdraws whatever they block, and Emit reports the choices. The
 * sets of waiting and of unopposed labels must follow every change of the counts, which Classify
 * and Withdraw see to.
 */
#include "labels/label_resolver.h"

#include <algorithm>
#include <utility>

namespace orvane {
namespace {

// Rectangles that merely touch do not overlap: one ending at 10 and one starting at 10 can both
// stand.
constexpr bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Needs at least one candidate; AddLabel turns away labels that have none left.
RECT BoundsOf(const CLabelCandidates& candidates) {
  RECT bounds = candidates[0].rect;
  for (const auto& [rect, anchor, angle] : candidates) {
    bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
              std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
  }
  return bounds;
}

}  // namespace

// Ties go to the earlier, preferred candidate: counts of 2, 0, 0 give slot 1. A withdrawn slot
// must compare above any real count.
std::size_t CLabelResolver::Label::BestSlot() const {
  return std::min_element(rivals.begin(), rivals.begin() + candidates.size()) - rivals.begin();
}

template <class Visit>
void CLabelResolver::ForEachRival(Slot slot, Visit visit) {
  const RECT rect = labels_[slot.label].candidates[slot.candidate].rect;
  (labels_[slot.label].neighbours & waiting_).ForEach([&](std::size_t index) {
    const Label& other = labels_[index];
    for (std::size_t i = 0; i < other.candidates.size(); ++i) {
      if (other.rivals[i] != Label::kWithdrawn && Overlap(rect, other.candidates[i].rect)) {
        visit(Slot{index, i});
      }
    }
  });
}

// Obstacles are kept, so labels placed in earlier batches still block. A refused size leaves the
// old batch as it was.
bool CLabelResolver::Reset(int max_labels) {
  if (max_labels > kMaxLabels) return false;
  max_labels_ = max_labels;
  labels_.clear();
  grid_.Clear();
  waiting_ = unopposed_ = {};
  return true;
}

bool CLabelResolver::AddLabel(int key, const CLabelCandidates& candidates) {
  if (std::cmp_greater_equal(labels_.size(), max_labels_)) return false;
  CLabelCandidates free;
  for (const LabelCandidate& candidate : candidates) {
    if (obstacles_.IsFree(candidate.rect)) free.Add(candidate);
  }
  if (free.empty()) return false;

  const std::size_t label = labels_.size();
  labels_.push_back({key, free});
  FindNeighbours(label);
  CountRivals(label);
  waiting_.Insert(label);
  return true;
}

void CLabelResolver::FindNeighbours(std::size_t label) {
  const RECT bounds = BoundsOf(labels_[label].candidates);
  // The grid is asked before the label is inserted, so a label is never its own neighbour.
  labels_[label].neighbours = grid_.Near(bounds);
  labels_[label].neighbours.ForEach(
      [&](std::size_t other) { labels_[other].neighbours.Insert(label); });
  grid_.Insert(label, bounds);
}

void CLabelResolver::CountRivals(std::size_t label) {
  for (std::size_t i = 0; i < labels_[label].candidates.size(); ++i) {
    const Slot slot{label, i};
    ForEachRival(slot, [&](Slot rival) {
      // Each overlapping pair is counted on both sides, once, when the later label is added.
      ++RivalCount(rival);
      ++RivalCount(slot);
    });
  }
}

void CLabelResolver::Solve() {
  for (std::size_t label = 0; label < labels_.size(); ++label) Classify(label);
  while (const auto earliest = waiting_.First()) Place(unopposed_.First().value_or(*earliest));
}

// A label whose best slot is withdrawn has none left and stops waiting. This is also how a placed
// label leaves the loop in Solve.
void CLabelResolver::Classify(std::size_t label) {
  const int fewest = RivalCount({label, labels_[label].BestSlot()});
  if (fewest == Label::kWithdrawn) waiting_.Erase(label);
  if (fewest == 0) {
    unopposed_.Insert(label);
  } else {
    unopposed_.Erase(label);
  }
}

void CLabelResolver::Place(std::size_t label) {
  const std::size_t best = labels_[label].BestSlot();
  labels_[label].chosen = best;
  obstacles_.Add(labels_[label].candidates[best].rect);
  ForEachRival({label, best}, [this](Slot rival) { Withdraw(rival); });
  for (std::size_t i = 0; i < labels_[label].candidates.size(); ++i) Withdraw({label, i});
}

void CLabelResolver::Withdraw(Slot slot) {
  const int rivals = std::exchange(RivalCount(slot), Label::kWithdrawn);
  // A slot may already have been withdrawn for an earlier placement; going on would lower its
  // rivals' counts twice.
  if (rivals == Label::kWithdrawn) return;
  Classify(slot.label);
  if (rivals == 0) return;
  ForEachRival(slot, [this](Slot rival) {
    if (--RivalCount(rival) == 0) unopposed_.Insert(rival.label);
  });
}

void CLabelResolver::Emit(CLabelRegistry& registry) const {
  for (const Label& label : labels_) {
    // Labels that lost all their candidates have no choice and stay out of the registry.
    if (label.chosen) registry.Add(label.key, label.candidates[*label.chosen]);
  }
}

}  // namespace orvane
