// Finding routes on a grid of 500 by 500 crossings, against dglib's search from corner to corner.

#include "bench/ratio.h"
#include "data/index/spatial_index.h"
#include "tests/routing/dglib_graph.h"
#include "tests/routing/roads.h"

namespace orvane::bench {
namespace {

constexpr int kCrossings = 500;
constexpr double kSide = 100 * (kCrossings - 1);

const test::Roads& IndexedGrid() {
  static const test::Roads grid(test::Grid(kCrossings, {""}));
  [[maybe_unused]] static const bool built = grid.Build() && BuildSpatialIndex(grid.map_file, 0);
  return grid;
}

/// The route has its default settings: it looks for a road within 0.4 miles of each point.
void FindRoute(benchmark::State& state, double target, DPoint start, DPoint end) {
  const auto route = test::Get(IndexedGrid().Open(), &INetwork::CreateRoute);
  test::DglibGraph reference(test::ReadFile(IndexedGrid().network_file));
  if (!test::Find(route, start, end)) return state.SkipWithError("no route");
  MeasureRatio(
      state, target, [&] { test::Find(route, start, end); },
      [&] { reference.LeastCost(0, kCrossings * kCrossings - 1, /*by_time=*/false); });
}

BENCHMARK_CAPTURE(FindRoute, CornerToCorner, 0.2, DPoint{0, 0}, DPoint{kSide, kSide})
    ->Apply(AsRatio);
BENCHMARK_CAPTURE(FindRoute, FewBlocks, 0.01, DPoint{20'030, 30'010}, DPoint{20'410, 30'330})
    ->Apply(AsRatio);

}  // namespace
}  // namespace orvane::bench
