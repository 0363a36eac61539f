/*
 * Checks shapes in whole device coordinates: the centres and centroids of CDeviceShape, and how
 * CPolyClipper brings chains of points into a rectangle. Both have to give exact pixels, so the
 * cases turn on rounding, on repeated points and on coordinates at the limits of LONG.
 */
#include <gtest/gtest.h>

#include <limits>

#include "geometry/device_shape.h"
#include "geometry/poly_clipper.h"

namespace orvane {
namespace {

using Pixels = std::vector<POINT>;

constexpr LONG kLeast = std::numeric_limits<LONG>::min(), kMost = std::numeric_limits<LONG>::max();

// A closed ring; walked backwards it counts as a hole.
Pixels Box(LONG low, LONG high) {
  return {{low, low}, {high, low}, {high, high}, {low, high}, {low, low}};
}

TEST(DeviceShape, AHolePushesTheCentroidAwayAndNoAreaGivesTheOrigin) {
  CDeviceShape shape;
  shape.AddPart(Box(0, 100));
  EXPECT_EQ(shape.GetCentroid(), (POINT{50, 50}));
  const Pixels hole = Box(0, 50);
  shape.AddPart(Pixels(hole.rbegin(), hole.rend()));
  // The parts weigh 10,000 and -2,500, which gives 58.33, cut to 58.
  EXPECT_EQ(shape.GetCentroid(), (POINT{58, 58}));  // (4 x 50 - 25) / 3

  const CDeviceShape copy = shape;
  shape.Reset(mcPolygonShape);
  // Three equal points enclose nothing, so there is no area to divide by.
  shape.AddPart(Pixels(3, {7, 7}));
  EXPECT_EQ(shape.GetCentroid(), POINT{});
  // The copy has points of its own and keeps them after the reset.
  EXPECT_EQ(copy.GetPartPoints(1)[1], (POINT{0, 50}));
}

TEST(DeviceShape, CentresTruncateTowardsZeroAndDoNotOverflow) {
  CDeviceShape shape;
  shape.SetBounds({-3, kMost - 2, 0, kMost});
  // Half of -3 + 0 is -1.5, which becomes -1. The sum of the other two sides does not fit in a
  // LONG.
  EXPECT_EQ(shape.GetCenter(), (POINT{-1, kMost - 1}));
  // Twice the area is 2^61, and times a coordinate of 2^30 it is far beyond 64 bits.
  shape.AddPart(Box(1 << 29, 3 << 29));
  EXPECT_EQ(shape.GetCentroid(), (POINT{1 << 30, 1 << 30}));
}

// A point outside moves to the nearest place on the border, and crossings are added between. From
// (5, 2) to (15, 4) the side is crossed at (10, 3), and the end is laid at (10, 4). A crossing at
// 5.5 becomes 6 and one at 4.5 becomes 4. Equal neighbours may remain, but a chain that falls
// wholly on one corner shrinks to one point.
TEST(PolyClipper, LaysWhatIsOutsideOnTheBorder) {
  const struct {
    const char* name;
    Pixels input;
    bool closed;
    Pixels output;
  } cases[] = {
      {"inside", {{1, 2}, {3, 4}}, false, {{1, 2}, {3, 4}}},
      {"there and back", {{1, 2}, {3, 4}}, true, {{1, 2}, {3, 4}, {1, 2}}},
      {"on the border", {{0, 5}, {5, 10}}, false, {{0, 5}, {5, 10}}},
      {"out and in", {{5, 2}, {15, 4}, {5, 6}}, false, {{5, 2}, {10, 3}, {10, 4}, {10, 5}, {5, 6}}},
      {"half up", {{9, 5}, {11, 6}}, false, {{9, 5}, {10, 6}, {10, 6}}},
      {"half down", {{9, 5}, {11, 4}}, false, {{9, 5}, {10, 4}, {10, 4}}},
      {"upwards through", {{5, 20}, {5, -20}}, false, {{5, 10}, {5, 10}, {5, 0}, {5, 0}}},
      {"round a corner", {{5, -20}, {30, 5}}, false, {{5, 0}, {10, 0}, {10, 5}}},
      {"within a corner", {{-5, -5}, {-9, -1}}, false, {{0, 0}}},
      {"around", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, true, Box(0, 10)},
      {"extreme", {{kLeast, kLeast}, {kMost, kMost}}, false, {{0, 0}, {10, 10}}},
  };
  // One clipper serves all the cases, so nothing of one may show in the next.
  CPolyClipper clipper({0, 0, 10, 10});
  for (const auto& [name, input, closed, output] : cases) {
    const std::span<POINT> clipped = clipper.Clip(input, closed).value();
    EXPECT_EQ(Pixels(clipped.begin(), clipped.end()), output) << name;
  }
}

TEST(PolyClipper, RefusesASinglePointAndAnEmptyRectangle) {
  EXPECT_FALSE(CPolyClipper({0, 0, 10, 10}).Clip(Pixels(1), false));
  // A rectangle without width is refused even though the ring itself is sound.
  EXPECT_FALSE(CPolyClipper({0, 0, 0, 10}).Clip(Box(1, 2), true));
}

}  // namespace
}  // namespace orvane
