/*
 * Compares lengths, areas, centroids, distances, angles and segment contacts with values worked
 * out by hand. Tables of named cases run through one loop each, and a missing centroid or nearest
 * point is an empty optional, whereas a missing distance is -1. The rules differ by shape type: a
 * polygon's centroid weighs its area, and a line's is the point at half its length.
 */
#include "geometry/measurements.h"

#include "geometry/distances.h"
#include "tests/geometry/figures.h"

namespace orvane::test {
namespace {

// The bent line is 5 + 4 long, and 4.5 along it lies (2.7, 3.6). Two lines of 10 and 30 have their
// middle 10 into the second. For the hole, the areas 100 and -4 with centres 5 and 3 give 488 /
// 96. Points count as the corners of a ring, so three in a row have no centroid, where a mean
// would give (2, 2).
TEST(Measurements, LengthAreaAndCentroidFollowTheType) {
  // Out and straight back: this ring adds to the perimeter but may not shift the centroid.
  const Chain flat = {{20, 20}, {30, 30}, {20, 20}};
  const struct {
    const char* name;
    Figure figure;
    double length, area;
    std::optional<DPoint> centroid;
  } cases[] = {
      {"point", Dot(3, 4), 0, 0, DPoint{3, 4}},
      {"points", Dots({{0, 0}, {0, 6}, {3, 0}}), 0, 0, DPoint{1, 2}},
      {"points in a row", Dots({{1, 1}, {2, 2}, {3, 3}}), 0, 0, {}},
      {"bent line", Line({{0, 0}, {3, 4}, {3, 0}}), 9, 0, DPoint{2.7, 3.6}},
      {"two lines", Lines({{{0, 0}, {10, 0}}, {}, {{20, 0}, {50, 0}}}), 40, 0, DPoint{30, 0}},
      {"line of no length", Line({{2, 3}, {2, 3}}), 0, 0, DPoint{2, 3}},
      {"clockwise", Area({Square(0, 10)}), 40, 100, DPoint{5, 5}},
      {"counter-clockwise", Area({Hole(0, 10)}), 40, -100, DPoint{5, 5}},
      {"hole", Area({Square(0, 10), Hole(2, 4)}), 48, 96, DPoint{488. / 96, 488. / 96}},
      {"flat ring", Area({Square(0, 10), flat}), 40 + std::sqrt(800), 100, DPoint{5, 5}},
      // Not closed, so the sums run about (0, 0): 300 twice the area, moments 12,000 and 11,000.
      {"open ring", Area({{{10, 10}, {10, 20}, {20, 20}, {20, 10}}}), 30, 150,
       DPoint{12000. / 900, 11000. / 900}},
      {"all hole", Area({Square(0, 10), Hole(0, 10)}), 80, 0, {}},
      {"no parts", Area({}), 0, 0, {}},
      {"null shape", MakeFigure(kNullShape, {Square(0, 1)}), 0, 0, {}},
  };
  for (const auto& [name, figure, length, area, centroid] : cases) {
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(GetShapeLengthOrPerimeter(*figure), length);
    EXPECT_EQ(GetShapeArea(*figure), area);
    const std::optional<DPoint> found = GetShapeCentroid(*figure);
    ASSERT_EQ(found.has_value(), centroid.has_value());
    if (found) {
      EXPECT_LT(Distance(*found, *centroid), 1e-12);
    }
  }
}

// Taken about (0, 0), the products for the thin triangle are near 3,443 and round by up to about
// 2e-13, against an area of 5e-11. Errors of that size would show, as the tolerance shrinks with
// the shape. Where the exact area is 0, rounding must not leave a small remainder that passes for
// an area.
TEST(Measurements, ACentroidIsAsFarOffAsItsShapeIsSmallNotAsItIsFarOut) {
  const struct {
    const char* name;
    Figure figure;
    std::optional<DPoint> centroid;
  } cases[] = {
      // A five-point island of Natural Earth; the centroid worked out in exact fractions.
      {"sliver of land",
       Area({{{155.17050214900033, -22.200290622999873},
              {155.16993248800011, -22.202732028999904},
              {155.16993248800011, -22.202732028999883},
              {155.17050214900004, -22.200290623000033},
              {155.17050214900033, -22.200290622999873}}}),
       DPoint{155.1703085124714, -22.20112049442021}},
      {"thin triangle",
       Area({{{155.1, -22.2}, {155.1, -22.2 + 1e-9}, {155.2, -22.2}, {155.1, -22.2}}}),
       DPoint{(155.1 + 155.1 + 155.2) / 3, -22.2 + 1e-9 / 3}},
      // Exactly in a row, each point double the last, but the differences round.
      {"there and back",
       Area({{{100.1, 50.7}, {200.2, 101.4}, {400.4, 202.8}, {100.1, 50.7}}}),
       {}},
      {"all hole off the grid",
       Area({{{16.3, 43.0}, {15.1, 43.9}, {13.5, 45.9}, {16.3, 43.0}},
             {{15.1, 43.9}, {16.3, 43.0}, {13.5, 45.9}, {15.1, 43.9}}}),
       {}},
  };
  for (const auto& [name, figure, centroid] : cases) {
    SCOPED_TRACE(name);
    const std::optional<DPoint> found = GetShapeCentroid(*figure);
    EXPECT_EQ(found.has_value(), centroid.has_value());
    if (found && centroid) {
      const DRect extent = figure->Extent();
      // For the sliver, which is 0.00057 wide, this allows an error of about 6e-7.
      EXPECT_NEAR(found->x, centroid->x, 1e-3 * (extent.right - extent.left));
      EXPECT_NEAR(found->y, centroid->y, 1e-3 * (extent.top - extent.bottom));
    }
  }
}

// One bad coordinate makes the sums NaN or infinite, and the result is then no centroid at all.
TEST(Measurements, ACentroidIsNeverNaN) {
  for (const ShapeType type : {mcMultiPointShape, mcLineShape, mcPolygonShape}) {
    for (const double bad : {kNaN, kInfinity}) {
      EXPECT_FALSE(GetShapeCentroid(*MakeFigure(type, {{{0, 0}, {bad, 1}, {2, 0}, {0, 0}}})));
    }
  }
}

// The distances come from 3-4-5 triangles or level steps, so they are exact. A polygon is 0 away
// from a point in its area, but a point in a hole is measured to the nearest ring: (3, 4) is 1
// from the side at 2. A line of one point has no segment and gives -1, like a shape without
// points.
TEST(Distances, GoToTheNearestPointLineOrRing) {
  const Figure frame = Area({Square(0, 10), Hole(2, 6)});
  const struct {
    const char* name;
    DPoint from;
    Figure to;
    double distance;
  } cases[] = {
      {"later part", {0, 0}, MakeFigure(mcMultiPointShape, {{{9, 9}}, {{3, 4}}}), 5},
      {"beside a line", {5, 5}, Line({{0, 0}, {10, 0}}), 5},
      {"beyond its end", {13, 4}, Line({{0, 0}, {10, 0}}), 5},
      {"before its start", {-3, 4}, Line({{0, 0}, {0, 0}, {10, 0}}), 5},
      {"inside", {8, 8}, frame, 0},
      {"in the hole", {3, 4}, frame, 1},
      {"outside", {12, 5}, frame, 2},
      {"no segment", {0, 0}, Line({{1, 1}}), -1},
      {"no points", {0, 0}, Dots({}), -1},
      {"null shape", {0, 0}, MakeFigure(kNullShape, {}), -1},
  };
  for (const auto& [name, from, to, distance] : cases) {
    EXPECT_EQ(DistanceToShape(from, *to), distance) << name;
  }
}

TEST(Distances, TheFirstOfEquallyNearPointsWinsAndEndsAreExact) {
  // From (2, 0) both lines are 1 away, so the order of the parts decides.
  const Figure rails = Lines({{{0, 1}, {8, 1}}, {{0, -1}, {8, -1}}});
  EXPECT_EQ(NearestPointOnGeometry({2, 0}, *rails)->point, (DPoint{2, 1}));
  EXPECT_EQ(NearestPointOnGeometry({2, -3}, *rails)->distance, 2);
  // A lone point offers neither a line nor a ring to land on.
  EXPECT_FALSE(NearestPointOnGeometry({0, 0}, *Dot(1, 1)));

  constexpr DPoint kEnd{0.1, 0.3};
  // A segment without length has to give its end bit for bit, with no division by that length.
  EXPECT_EQ(NearestPointOnSegment({7.7, 9.1}, kEnd, kEnd).point, kEnd);
}

TEST(Segments, TurnAngleIsSignedAndStraightOnIs180) {
  // The angle lies between the two arms at the middle point, so going straight on is a half turn.
  // Its sign is left open there, as 180 and -180 mean the same.
  EXPECT_DOUBLE_EQ(std::abs(TurnAngle({0, 0}, {1, 0}, {2, 0})), 180);
  EXPECT_DOUBLE_EQ(TurnAngle({0, 0}, {1, 0}, {1, 1}), -90);
  EXPECT_DOUBLE_EQ(TurnAngle({0, 0}, {1, 0}, {0, -1}), 45);
}

// The first segment runs from (0, 0) to (6, 6). A pair on the same line meets only if the
// stretches share a point: (1, 1) to (2, 2) does, (7, 7) to (9, 9) does not. Either segment may be
// a single point.
TEST(Segments, MeetWhenTheyCrossTouchOrOverlap) {
  const struct {
    DPoint c, d;
    bool meet;
  } cases[] = {
      {{0, 6}, {6, 0}, true},  {{3, 3}, {9, 0}, true},  {{6, 6}, {9, 9}, true},
      {{1, 1}, {2, 2}, true},  {{2, 2}, {2, 2}, true},  {{7, 7}, {9, 9}, false},
      {{0, 1}, {5, 6}, false}, {{4, 3}, {6, 0}, false}, {{2, 3}, {2, 3}, false},
  };
  for (const auto& [c, d, meet] : cases) {
    EXPECT_EQ(SegmentsMeet({0, 0}, {6, 6}, c, d), meet) << c.x << ' ' << c.y;
    // Swapping the segments and turning one round must not change the answer.
    EXPECT_EQ(SegmentsMeet(d, c, {0, 0}, {6, 6}), meet) << c.x << ' ' << c.y;
  }
}

}  // namespace
}  // namespace orvane::test
