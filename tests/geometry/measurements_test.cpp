#include "geometry/measurements.h"

#include "geometry/distances.h"
#include "tests/geometry/figures.h"

namespace orvane::test {
namespace {

TEST(Measurements, LengthAreaAndCentroidFollowTheType) {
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

TEST(Measurements, ACentroidIsNeverNaN) {
  for (const ShapeType type : {mcMultiPointShape, mcLineShape, mcPolygonShape}) {
    for (const double bad : {kNaN, kInfinity}) {
      EXPECT_FALSE(GetShapeCentroid(*MakeFigure(type, {{{0, 0}, {bad, 1}, {2, 0}, {0, 0}}})));
    }
  }
}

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
  const Figure rails = Lines({{{0, 1}, {8, 1}}, {{0, -1}, {8, -1}}});
  EXPECT_EQ(NearestPointOnGeometry({2, 0}, *rails)->point, (DPoint{2, 1}));
  EXPECT_EQ(NearestPointOnGeometry({2, -3}, *rails)->distance, 2);
  EXPECT_FALSE(NearestPointOnGeometry({0, 0}, *Dot(1, 1)));

  constexpr DPoint kEnd{0.1, 0.3};
  EXPECT_EQ(NearestPointOnSegment({7.7, 9.1}, kEnd, kEnd).point, kEnd);
}

TEST(Segments, TurnAngleIsSignedAndStraightOnIs180) {
  EXPECT_DOUBLE_EQ(std::abs(TurnAngle({0, 0}, {1, 0}, {2, 0})), 180);
  EXPECT_DOUBLE_EQ(TurnAngle({0, 0}, {1, 0}, {1, 1}), -90);
  EXPECT_DOUBLE_EQ(TurnAngle({0, 0}, {1, 0}, {0, -1}), 45);
}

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
    EXPECT_EQ(SegmentsMeet(d, c, {0, 0}, {6, 6}), meet) << c.x << ' ' << c.y;
  }
}

}  // namespace
}  // namespace orvane::test
