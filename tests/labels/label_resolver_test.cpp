/*
 * Checks which labels CLabelResolver places when their candidate rectangles compete for room.
 * Labels and obstacles are added in batches, Solve settles a batch, and what was placed stays in
 * the way of later ones. Small cases are written out by hand, and large random batches are
 * compared with PlainResolver, which follows the same rule by brute force.
 */
#include "labels/label_resolver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "labels/point_label_generator.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using Rects = std::vector<RECT>;
using Placements = std::map<int, RECT>;

constexpr RECT kView{-20, -10, 380, 290};

CLabelCandidates CandidatesAt(const Rects& rects) {
  CLabelCandidates candidates;
  for (const RECT& rect : rects) candidates.Add({rect});
  return candidates;
}

// The registry is new on each call, so the result holds this batch only. Just the keys below
// kMaxLabels are looked up, which is why the tests number their labels from 0.
Placements Solve(CLabelResolver& resolver) {
  CLabelRegistry registry;
  resolver.Solve();
  resolver.Emit(registry);
  Placements placements;
  for (int key = 0; key < CLabelResolver::kMaxLabels; ++key) {
    if (const LabelCandidate* place = registry.Lookup(key)) placements[key] = place->rect;
  }
  return placements;
}

/// The resolver's rule without any of its bookkeeping: every question is answered by a full scan.
class PlainResolver {
 public:
  void AddObstacle(const RECT& rect) { obstacles_.push_back(rect); }

  // Only obstacles known by now remove candidates; one added later leaves this label alone. A
  // label without any candidate left is refused and doesn't wait.
  bool AddLabel(int key, Rects rects) {
    for (const RECT& obstacle : obstacles_) std::erase_if(rects, Overlapping{obstacle});
    if (rects.empty()) return false;
    waiting_[key] = rects;
    return true;
  }

  // Each round places the lowest key whose best candidate has no rivals or, failing that, the
  // lowest key of all. The others then lose the candidates that it covers, and a label that loses
  // its last one is dropped for good.
  Placements Solve() {
    Placements placements;
    while (!waiting_.empty()) {
      auto label = std::ranges::find_if(
          waiting_, [&](auto& entry) { return Rivals(entry.first, Best(entry.first)) == 0; });
      if (label == waiting_.end()) label = waiting_.begin();
      const RECT rect = placements[label->first] = Best(label->first);
      // Placed labels join the obstacles and so outlast the batch.
      AddObstacle(rect);
      waiting_.erase(label);
      for (auto& [key, rects] : waiting_) std::erase_if(rects, Overlapping{rect});
      std::erase_if(waiting_, [](auto& entry) { return entry.second.empty(); });
    }
    return placements;
  }

 private:
  struct Overlapping {
    RECT rect;
    bool operator()(const RECT& other) const { return !IsRectEmpty(IntersectRect(rect, other)); }
  };

  // Counts rival candidates, not labels: another label with two overlapping candidates counts
  // twice.
  int Rivals(int key, const RECT& rect) const {
    int count = 0;
    for (const auto& [other, rects] : waiting_) {
      if (other != key) count += std::ranges::count_if(rects, Overlapping{rect});
    }
    return count;
  }

  // Among equals min takes the first, so the order in which candidates were given decides.
  RECT Best(int key) const {
    return std::ranges::min(waiting_.at(key), {}, [&](const RECT& r) { return Rivals(key, r); });
  }

  Rects obstacles_;
  std::map<int, Rects> waiting_;
};

TEST(LabelResolver, PlacesUnopposedLabelsFirstAndTheRestInOrder) {
  constexpr RECT a{0, 0, 10, 10}, b{8, 0, 18, 10}, c{16, 0, 26, 10}, apart{0, 50, 10, 60};
  constexpr RECT touching_a{10, 0, 15, 10};
  const struct {
    const char* name;
    std::vector<Rects> labels;
    Placements expected;
  } cases[] = {
      {"the earlier of two wins", {{a}, {b}}, {{0, a}}},
      {"a label gives way when it can", {{a, apart}, {b}}, {{0, apart}, {1, b}}},
      {"the ends of a chain", {{a}, {b}, {c}}, {{0, a}, {2, c}}},
      {"the fewest rivals", {{b, apart}, {a}, {c}, {apart}}, {{0, apart}, {1, a}, {2, c}}},
      {"touching is no overlap", {{a}, {touching_a}}, {{0, a}, {1, touching_a}}},
  };
  // In the chain a, b, c every label has a rival, so key 0 goes first. That drops b, and c is then
  // free to be placed.
  for (const auto& [name, labels, expected] : cases) {
    CLabelResolver resolver(kView);
    int key = 0;
    for (const Rects& rects : labels) resolver.AddLabel(key++, CandidatesAt(rects));
    EXPECT_EQ(Solve(resolver), expected) << name;
  }
}

TEST(LabelResolver, APlacedLabelBlocksLaterBatchesEvenWhereItCoversALaterSymbol) {
  CLabelResolver resolver(kView);
  ASSERT_TRUE(resolver.AddLabel(0, CandidatesAt({{0, 0, 100, 10}})));
  resolver.AddObstacle({0, 0, 5, 5});
  EXPECT_THAT(Solve(resolver), ElementsAre(std::pair(0, RECT{0, 0, 100, 10})));

  // Reset opens a new batch but keeps label 0 in the way. A rectangle from (99, 9) shares its last
  // pixel, while one from (100, 9) only touches it.
  ASSERT_TRUE(resolver.Reset(256));
  EXPECT_FALSE(resolver.AddLabel(1, CandidatesAt({{99, 9, 120, 20}})));
  EXPECT_TRUE(resolver.AddLabel(1, CandidatesAt({{100, 9, 120, 20}})));
}

TEST(LabelResolver, HoldsAtMost256LabelsInABatch) {
  CLabelResolver resolver(kView);
  EXPECT_FALSE(resolver.Reset(257));
  ASSERT_TRUE(resolver.Reset(256));
  // Every label has a pixel of its own, as does the one refused below, so only the count can turn
  // that one away.
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(resolver.AddLabel(i, CandidatesAt({{i, 0, i + 1, 1}})));
  EXPECT_FALSE(resolver.AddLabel(256, CandidatesAt({{0, 5, 1, 6}})));
  EXPECT_EQ(Solve(resolver).size(), 256u);
}

TEST(LabelResolver, PlacesExactlyAsPlainScansDo) {
  std::mt19937 random(1);
  const auto between = [&](int low, int high) {
    return low + static_cast<int>(random() % (high - low + 1));
  };
  for (const int widest : {6, 40, 150}) {
    CLabelResolver resolver(kView);
    PlainResolver plain;
    // The batches share both resolvers, so the obstacles of earlier ones pile up.
    for (const int batch_size : {40, 256, 100}) {
      resolver.Reset(batch_size);
      for (int key = 0; key < batch_size; ++key) {
        const POINT point{between(-40, 400), between(-30, 310)};
        // Growing sideways by -1 or 0 leaves a symbol without width, which both resolvers have to
        // treat alike.
        const RECT symbol = InflateRect({point.x, point.y, point.x, point.y}, between(-1, 3), 2);
        resolver.AddObstacle(symbol);
        plain.AddObstacle(symbol);

        Rects rects;
        const SIZE size{between(1, widest), between(1, 12)};
        // PlainResolver knows no view, so candidates that reach outside it are left out for both.
        for (const auto& candidate : CPointLabelGenerator().MakeCandidates(point, size, {3, 3})) {
          if (ContainsRect(kView, candidate.rect)) rects.push_back(candidate.rect);
        }
        ASSERT_EQ(resolver.AddLabel(key, CandidatesAt(rects)), plain.AddLabel(key, rects));
      }
      const Placements expected = plain.Solve();
      ASSERT_FALSE(expected.empty());
      ASSERT_EQ(Solve(resolver), expected) << "labels up to " << widest << " wide";
    }
  }
}

}  // namespace
}  // namespace orvane
