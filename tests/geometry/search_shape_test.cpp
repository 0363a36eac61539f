/*
 * Matches each kind of search shape against records and sorts the outcome into apart, met or held.
 * ExpectRelations asks both search modes for each record, so a table of cases states one relation
 * instead of two answers. Further tests cover empty shapes, memory use during a search and the
 * making of a search point from other objects.
 */
#include "geometry/distances.h"
#include "geometry/search_circle.h"
#include "geometry/search_factories.h"
#include "geometry/search_point.h"
#include "geometry/search_rect.h"
#include "geometry/shape.h"
#include "tests/geometry/figures.h"
#include "tests/support/allocations/allocations.h"

namespace orvane::test {
namespace {

// Apart fails both modes, met passes mcIntersect alone, and held passes mcInside as well.
enum Relation { kApart, kMet, kHeld };

struct Case {
  const char* name;
  Figure record;
  Relation relation;
};

// A shape that held a record without meeting it would fail here, since kHeld demands both answers.
void ExpectRelations(const CSearchShape& shape, const std::vector<Case>& cases) {
  for (const auto& [name, record, relation] : cases) {
    EXPECT_EQ(shape.Matches(*record, mcIntersect), relation != kApart) << name;
    EXPECT_EQ(shape.Matches(*record, mcInside), relation == kHeld) << name;
  }
}

/// One of each kind, all of them around (0, 0) to (10, 10).
std::vector<ComPtr<CSearchShape>> EveryKind() {
  return {MakeRef<CSearchRect>(DRect{-1, 10, 10, -1}),
          MakeRef<CSearchCircle>(DPoint{2, 2}, 6),
          MakeRef<CSearchPoint>(DPoint{1, 1}),
          CreateGeometry(*Dots({{1, 1}, {9, 9}})),
          CreateGeometry(*Lines({{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}})),
          CreateGeometry(*Area({Square(-1, 10), Hole(4, 6)}))};
}

// The radius of -10 works like 10. The edge counts as met: (6, 8) is exactly 10 away. Being in the
// extent is not enough, as (8, 8) is 11.3 away, and an extent that sticks out does no harm: the
// line from (0, 9) to (9, 0) is held although (9, 9) is not in the circle. A segment also has to
// reach the circle, not just point at it.
TEST(SearchShape, ACircleMeetsItsEdgeButDoesNotHoldIt) {
  ExpectRelations(CSearchCircle({0, 0}, -10),
                  {
                      {"inside", Dot(7, 7), kHeld},
                      {"on the edge", Dot(6, 8), kMet},
                      {"in a corner of the extent", Dot(8, 8), kApart},
                      {"chord", Line({{-20, 5}, {20, 5}}), kMet},
                      {"tangent", Line({{-20, 10}, {20, 10}}), kMet},
                      {"through the centre", Line({{-11.1, -33.3}, {12.3, 36.9}}), kMet},
                      {"pointing at it", Line({{20, 0}, {30, 0}}), kApart},
                      {"passing by", Line({{0, 15}, {15, 0}}), kApart},
                      {"extent sticks out", Line({{0, 9}, {9, 0}}), kHeld},
                      {"enclosing", Area({Square(-50, 50)}), kMet},
                      {"in its hole", Area({Square(-50, 50), Hole(-20, 20)}), kApart},
                  });
}

// Several records overlap the rectangle with their extent and still miss it. The line from (8, 13)
// to (13, 8) has x + y = 21 throughout, while the corner (10, 10) has 20. Likewise, points or
// parts on both sides of it leave a gap between them.
TEST(SearchShape, ARectangleHoldsItsBorder) {
  ExpectRelations(
      CSearchRect({0, 10, 10, 0}),
      {
          {"itself", Area({Square(0, 10)}), kHeld},
          {"corner to corner", Area({Square(10, 20)}), kMet},
          {"one point out", Dots({{1, 1}, {2, 2}, {11, 5}}), kMet},
          {"points around", Dots({{-1, -1}, {11, 11}}), kApart},
          {"crossing", Line({{-5, 5}, {15, 6}}), kMet},
          {"past a corner", Line({{8, 13}, {13, 8}}), kApart},
          {"parts either side", Lines({{{-2, 5}, {-1, 5}}, {{11, 5}, {12, 5}}}), kApart},
      });
}

// A point on a ring is met but not held, yet an area that touches the outer ring from within is
// held. The parts of one record may lie in different outer rings, but a single part outside
// reduces it to met.
TEST(SearchShape, APolygonExcludesItsHoles) {
  ExpectRelations(*CreateGeometry(*Area({Square(0, 10), Hole(2, 6), Square(20, 30)})),
                  {
                      {"inside", Dot(8, 8), kHeld},
                      {"on the outer ring", Dot(10, 5), kMet},
                      {"on the hole's ring", Dot(2, 4), kMet},
                      {"in the hole", Dot(4, 4), kApart},
                      {"area in the hole", Area({Square(3, 5)}), kApart},
                      {"area across the hole's ring", Area({Square(5, 8)}), kMet},
                      {"area around the hole", Area({Square(1, 7)}), kMet},
                      {"area on the outer ring", Area({Square(7, 10)}), kHeld},
                      {"between the outer rings", Line({{11, 11}, {19, 19}}), kApart},
                      {"a part in each", Area({Square(7, 8), Square(21, 22)}), kHeld},
                      {"a part outside", Area({Square(7, 8), Square(11, 12)}), kMet},
                  });
}

// Direction decides at each level: outer rings add 1 and holes take 1 away. (7, 7) comes to 1 - 1
// + 1 = 1 and is in the polygon, while (10, 10) comes to 0 and is not.
TEST(SearchShape, AnIslandInAHoleBelongsToThePolygon) {
  const Figure polygon = Area({Square(0, 20), Hole(2, 18), Square(6, 14), Hole(9, 11)});
  ExpectRelations(*CreateGeometry(*polygon),
                  {
                      {"on the island", Dot(7, 7), kHeld},
                      {"area on the island", Area({Square(7, 8)}), kHeld},
                      {"across its shore", Line({{4, 4}, {7, 7}}), kMet},
                      {"beside it", Dot(4, 4), kApart},
                      {"in its own hole", Dot(10, 10), kApart},
                  });
  // The point search and the distance have to agree with the polygon search about the island.
  EXPECT_TRUE(CSearchPoint({7, 7}).IntersectsGeometry(*polygon));
  EXPECT_FALSE(CSearchPoint({10, 10}).IntersectsGeometry(*polygon));
  EXPECT_EQ(DistanceToShape({7, 7}, *polygon), 0);
}

// These points run counter-clockwise like a hole, but with no ring around it the ring counts as
// area. The closing edge runs from (10, 10) back to (0, 0), which puts (6, 5) inside and (5, 6)
// outside.
TEST(SearchShape, ALoneRingIsNoHoleAndIsClosed) {
  ExpectRelations(*CreateGeometry(*Area({{{0, 0}, {10, 0}, {10, 10}}})),
                  {
                      {"inside", Dot(6, 5), kHeld},
                      {"outside", Dot(5, 6), kApart},
                      {"across the closing edge", Line({{4, 6}, {6, 4}}), kMet},
                  });
}

// A line is held if it consists of segments of the search shape in the same direction; the
// reversed one is merely met. Lines are not closed, so (5, 5), halfway between the ends of the
// first part, is apart.
TEST(SearchShape, LinesHoldTheirPointsAndTheirOwnSegments) {
  ExpectRelations(*CreateGeometry(*Lines({{{0, 0}, {10, 0}, {10, 10}}, {{20, 0}, {30, 0}}})),
                  {
                      {"on a segment", Dot(5, 0), kHeld},
                      {"where a closing segment would be", Dot(5, 5), kApart},
                      {"own segments", Lines({{{10, 0}, {10, 10}}, {{20, 0}, {30, 0}}}), kHeld},
                      {"reversed", Line({{10, 0}, {0, 0}}), kMet},
                      {"crossing", Line({{25, -1}, {26, 1}}), kMet},
                      {"in the gap", Line({{15, -1}, {15, 1}}), kApart},
                      {"enclosing", Area({Square(-50, 50)}), kMet},
                  });
}

// The empty first part must not end the search. Lines are met with a small tolerance: the first
// passes (5, 5) at a height of 0.00000005, the second at 0.0005, which is too far.
TEST(SearchShape, PointsOfEveryPartAreSearchedWith) {
  ExpectRelations(*CreateGeometry(*MakeFigure(mcMultiPointShape, {{}, {{1, 1}}, {{5, 5}}})),
                  {
                      {"the same", Dots({{5, 5}, {1, 1}}), kHeld},
                      {"one of them", Dots({{5, 5}, {6, 6}}), kMet},
                      {"nearly on a line", Line({{4, 4 + 1e-7}, {6, 6}}), kMet},
                      {"beside a line", Line({{4, 4.001}, {6, 6}}), kApart},
                      {"around the last", Area({Square(4, 6)}), kMet},
                      {"the last in its hole", Area({Square(3, 7), Hole(4, 6)}), kApart},
                  });
}

// Met is the most that a point can reach, as it never holds a record. Rings themselves do not
// count, whether outer or hole, and neither does a record that is no polygon, even at the same
// place.
TEST(SearchShape, APointFindsOnlyThePolygonsThatHaveItStrictlyInside) {
  ExpectRelations(CSearchPoint({5, 5}),
                  {
                      {"inside", Area({Square(0, 10)}), kMet},
                      {"lone ring", Area({Hole(0, 10)}), kMet},
                      {"on the ring", Area({Square(5, 10)}), kApart},
                      {"hole", Area({Square(0, 10), Hole(4, 6)}), kApart},
                      {"on a hole's ring", Area({Square(0, 10), Hole(5, 6)}), kApart},
                      {"no polygon", Dot(5, 5), kApart},
                  });
}

// With no points to test, a check that every point lies inside would succeed, so empty records
// need an answer of their own.
TEST(SearchShape, NothingMeetsANullOrEmptyShapeAndNoneIsMadeOfOne) {
  for (const Figure& nothing : {MakeFigure(kNullShape, {}), Dots({}), Line({}), Area({})}) {
    EXPECT_EQ(CreateGeometry(*nothing), nullptr);
    for (const auto& shape : EveryKind()) ExpectRelations(*shape, {{"empty", nothing, kApart}});
  }
  // One empty ring is enough to refuse the whole polygon.
  EXPECT_EQ(CreateGeometry(*Area({Square(0, 1), {}})), nullptr);
}

TEST(SearchShape, TestingARecordAllocatesNothingWhateverItsCoordinates) {
  // NaN fails every comparison, and the step from 1e308 to -1e308 overflows to infinity.
  const Chain wild = {{kNaN, 1}, {kInfinity, -kInfinity}, {3, 3}, {1e308, kNaN}, {-1e308, 2}};
  const Figure records[] = {Dots({{1, 1}, {20, 3}}),
                            Lines({{{-5, 3}, {20, 3}}, {{1, 2}, {2, 1}}}),
                            Area({Square(-20, 20), Hole(-15, 15), Square(0, 2)}),
                            Dots(wild),
                            Line(wild),
                            Area({wild, wild})};
  std::vector<ComPtr<CSearchShape>> shapes;
  // Building shapes must register first; otherwise a counter that did not work would pass the
  // check for 0 below.
  ASSERT_GT(BytesAllocatedBy([&] { shapes = EveryKind(); }), 0);
  for (const Figure& record : records) shapes.push_back(CreateGeometry(*record));

  // The answers are ignored on purpose, as only the memory counts. The shapes are built beforehand
  // so that their own allocations stay out of the measurement.
  const auto search = [&] {
    for (const Figure& record : records) {
      DistanceToShape({1, 1}, *record);
      for (const auto& shape : shapes) {
        shape->IntersectsGeometry(*record);
        shape->ContainsGeometry(*record);
      }
    }
  };
  EXPECT_EQ(BytesAllocatedBy(search), 0);
}

// A rectangle gives its top left corner and a shape its first point. An object without points is
// refused in the same way as none at all.
TEST(SearchShape, ASearchPointIsTakenFromAnyObjectThatHasOne) {
  const std::pair<ComPtr<IDispatch>, DPoint> cases[] = {
      {MakeRef<CPoint>(DPoint{1, 2}), {1, 2}},
      {MakeRef<CRectangle>(DRect{3, 9, 8, 4}), {3, 9}},
      {CreateShapeFromGeometry(*Line({{5, 6}, {7, 8}})), {5, 6}},
  };
  ComPtr<CSearchShape> shape;
  for (const auto& [object, point] : cases) {
    ASSERT_EQ(CreateSearchPoint(object.get(), shape.Receive()), S_OK);
    // The extent of a search point is centred on it, which lets the test read the point back.
    EXPECT_EQ(shape->GetExtent().Center(), point);
  }
  EXPECT_EQ(CreateSearchPoint(MakeRef<CPoints>().get(), shape.Receive()), E_INVALIDARG);
  EXPECT_EQ(CreateSearchPoint(nullptr, shape.Receive()), E_INVALIDARG);
  EXPECT_EQ(CreateSearchGeometry(nullptr, shape.Receive()), E_INVALIDARG);
}

}  // namespace
}  // namespace orvane::test
