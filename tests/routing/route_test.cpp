/*
 * Checks routes on a small town whose results can be worked out by hand, then on a loop, a map in
 * degrees and a large grid. A route snaps both points to roads, searches the network, and offers
 * the result as numbered segments, as streets merged from them, and as a map layer. The fixture
 * Town loads the road classes, builds the network and opens it before each test; Summary and Legs
 * turn a route into text to compare. Segments and streets last until the next search, ClearRoute
 * or Dispose, while settings such as the greatest distance outlive ClearRoute.
 */
#include "routing/route.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <thread>

#include "coordsys/coord_system_data.h"
#include "geometry/geodesic.h"
#include "tests/routing/roads.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

//            +-->--2-->--+-->--3-->--+  y = 1000    3 is digitised westwards.
//            4           5 (closed)  6
//   +---8----+-----0-----+-----1-----+----9---+  y = 0
//            +-----------7-----------+  y = -300
//  -500      0          1000       2000      2500
const std::vector<Row> kTown = {
    {{{{0, 0}, {1000, 0}}}, {"", "", "main", "Main", "Street"}},
    {{{{2000, 0}, {1000, 0}}}, {"", "", "main", "MAIN", "street"}},
    {{{{0, 1000}, {400, 1000}, {600, 1000}, {1000, 1000}}}, {"FT", "", "", "High"}},
    {{{{2000, 1000}, {1000, 1000}}}, {"TF", "", "", "", "High"}},
    {{{{0, 0}, {0, 0}, {0, 1000}}}, {"", "1", "", "West", "Road"}},
    {{{{1000, 0}, {1000, 1000}}}, {"N"}},
    {{{{2000, 0}, {2000, 1000}}}, {"", "18", "highway"}},
    {{{{0, 0}, {0, -300}}, {{0, -300}, {2000, -300}, {2000, 0}}}, {"", "", "highway", "Bypass"}},
    {{{{-500, 0}, {0, 0}}}},
    {{{{2000, 0}, {2500, 0}}}},
};

/// The roads of the segments, the metres and the seconds, or "none".
std::string Summary(const ComPtr<IRoute>& route, DPoint start, DPoint end) {
  if (!Find(route, start, end)) return "none";
  std::ostringstream text;
  for (LONG i = 0; i < Get(route, &IRoute::get_SegmentCount); ++i) {
    text << ToText(Get(route, &IRoute::get_SegmentID, i)) << ' ';
  }
  text << "= " << Get(route, &IRoute::get_RouteDistance) << " m, "
       << Get(route, &IRoute::get_RouteTime) << " s";
  return text.str();
}

/// Each leg as its values of the properties.
std::vector<std::string> Legs(const ComPtr<IRoute>& route, auto count, auto... properties) {
  // Values are joined by a space before each, and the first space is cut off again; at least one
  // property must therefore be given.
  std::vector<std::string> legs;
  for (LONG i = 0; i < Get(route, count); ++i) {
    std::ostringstream text;
    ((text << ' ' << Get(route, properties, i)), ...);
    legs.push_back(text.str().substr(1));
  }
  return legs;
}

/// Speeds in m/s: main roads 15, the bypass 30, road 6 its own 5. The others go at the default of
/// 10, and so does road 4, whose own comes to 0.
class Town : public testing::Test {
 protected:
  Town() {
    // The classes must be loaded before NewRoute, which builds the network and stores the speeds
    // in it. 54 and 108 km/h are 15 and 30 m/s.
    const std::string ini = roads_.folder / "classes.ini";
    WriteFile(ini, "[RoadClasses]\nMain=54\nHighway=108\n");
    Get(roads_.builder, &INetworkBuilder::LoadRoadClasses, Text(ini));
    route_ = roads_.NewRoute();
  }

  std::vector<DPoint> PointsOfSegment(LONG segment) {
    const auto cursor = Query<CDataSourceBase>(route_.get())->SearchAll();
    // The key is the segment's position in the route, from 0 on, and not the number of its road,
    // which GetFeatureID gives.
    EXPECT_TRUE(cursor->MoveTo(Variant(segment)));
    const auto points = cursor->GetShape()->Part(0);
    return {points.begin(), points.end()};
  }

  const Roads roads_{kTown};
  ComPtr<IRoute> route_;
};

TEST_F(Town, HasTheRoutesWorkedByHand) {
  // Each segment's time is rounded to whole seconds before they are added. The shortest route
  // takes 10 + 67 + 67 + 20 = 164 s, where the unrounded sum would be 163.3. The quickest goes 600
  // m farther but takes 10 + 87 + 20 = 117 s.
  const struct {
    const char* what;
    DPoint start, end;
    const char* route;
    RouteType type = mcShortest;
  } cases[] = {
      {"shortest", {-100, 7}, {2200, -7}, "8 0 1 9 = 2300 m, 164 s"},
      {"quickest", {-100, 7}, {2200, -7}, "8 7 9 = 2900 m, 117 s", mcQuickest},
      {"any other type", {-100, 7}, {2200, -7}, "8 7 9 = 2900 m, 117 s", RouteType{5}},
      {"with both one-way roads", {0, 900}, {2000, 900}, "4 2 3 6 = 2200 m, 230 s"},
      {"not against them", {2000, 900}, {0, 900}, "6 1 0 4 = 3800 m, 404 s"},
      {"off a road one-way as digitised", {100, 1000}, {0, 900}, "2 3 6 1 0 4 = 5800 m, 614 s"},
      {"off a road one-way against it", {1100, 1000}, {2000, 900}, "3 6 = 1000 m, 110 s"},
      {"onto that, not by the closed one", {900, 0}, {1900, 1000}, "0 4 2 3 = 3800 m, 350 s"},
      {"along a two-way road", {1200, 1}, {1700, 1}, "1 = 500 m, 33 s"},
      {"along a one-way road", {1200, 999}, {1700, 999}, "3 = 500 m, 50 s"},
      {"round the block", {1700, 999}, {1200, 999}, "3 6 1 0 4 2 3 = 5500 m, 584 s"},
      {"and on the other", {700, 999}, {200, 999}, "2 3 6 1 0 4 2 = 5500 m, 584 s"},
      {"by the farther ends", {100, 0}, {1900, 0}, "0 1 = 1800 m, 120 s"},
      {"round a corner, from a long road", {0, -100}, {-100, 0}, "7 8 = 200 m, 13 s"},
      {"from a node: the first road there", {0, 0}, {0, 600}, "4 = 600 m, 60 s"},
      {"between dead ends", {-600, 0}, {2600, 0}, "8 0 1 9 = 3000 m, 234 s"},
      {"to the same place", {500, 5}, {500, -5}, "0 = 0 m, 0 s"},
      {"on the closed road", {1000, 400}, {1000, 600}, "none"},
      {"to 0.4 miles from a road", {0, 0}, {-1143, 0}, "8 = 500 m, 50 s"},
      {"to further", {0, 0}, {-1144, 0}, "none"},
      {"from nowhere", {NAN, 0}, {0, INFINITY}, "none"},
  };
  // This is 643.74 m. Road 8 ends at x = -500, so a point at -1143 is 643 m away and is accepted,
  // while one at -1144 is 644 m away and is not. The points on the closed road find no route,
  // although open roads lie 400 m from them, within this limit.
  route_->put_MaxDistance(0.4 * 1609.344);
  for (const auto& [what, start, end, route, type] : cases) {
    route_->put_RouteType(type);
    EXPECT_EQ(Summary(route_, start, end), route) << what;
  }
  // The last search failed, and nothing of an earlier route may remain after it.
  EXPECT_EQ(Get(route_, &IRoute::get_SegmentCount), 0);
}

TEST_F(Town, DescribesEachSegment) {
  ASSERT_TRUE(Find(route_, {1500, 0}, {2000, 800}));
  // A turn to the left is negative: the route goes east along road 1, then north on road 6.
  EXPECT_EQ(Get(route_, &IRoute::get_SegmentTurnAngle, 1), -90);

  ASSERT_TRUE(Find(route_, {2000, 800}, {300, 1000}));
  // The route is 6 1 0 4 2. Directions count eighths of a circle clockwise from north, so 4 is
  // south and 6 west. The first segment has no turn; south to west, west to north and north to
  // east are each 90 to the right.
  EXPECT_THAT(Legs(route_, &IRoute::get_SegmentCount, &IRoute::get_SegmentStartX,
                   &IRoute::get_SegmentStartY, &IRoute::get_SegmentEndX, &IRoute::get_SegmentEndY,
                   &IRoute::get_SegmentTurnAngle, &IRoute::get_SegmentDirection,
                   &IRoute::get_SegmentDistance, &IRoute::get_SegmentTime),
              ElementsAre("2000 800 2000 0 0 4 800 160", "2000 0 1000 0 90 6 1000 67",
                          "1000 0 0 0 0 6 1000 67", "0 0 0 1000 90 0 1000 100",
                          "0 1000 300 1000 90 2 300 30"));
  // The unit is applied when a distance is read, so the route found in metres need not be searched
  // again: 800 m become 0.8, and 4100 m become 4.1.
  route_->put_DistanceUnit(mcKilometer);
  EXPECT_DOUBLE_EQ(Get(route_, &IRoute::get_SegmentDistance, 0), 0.8);
  EXPECT_DOUBLE_EQ(Get(route_, &IRoute::get_RouteDistance), 4.1);
}

TEST_F(Town, GivesTheAttributesOfASegmentsRoad) {
  ASSERT_TRUE(Find(route_, {-100, 0}, {500, 0}));
  EXPECT_EQ(ToText(Get(route_, &IRoute::get_SegmentFieldValue, 1, Variant(u"name"))), "Main");
  // Fields may be named, in either case, or numbered from 0: ONEWAY, SPEED, CLASS, NAME, TYPE, so
  // 4 is the last and 5 is refused below.
  EXPECT_EQ(ToText(Get(route_, &IRoute::get_SegmentFieldValue, 1, Variant(SHORT{4}))), "Street");
  Variant value;
  // 2.5 is refused for its type; a fractional number is not rounded to a field.
  for (const Variant& field : {Variant(u"none"), Variant(5), Variant(-1), Variant(2.5)}) {
    EXPECT_EQ(route_->get_SegmentFieldValue(1, field, &value), E_INVALIDARG);
  }
  EXPECT_EQ(route_->get_SegmentFieldValue(2, Variant(0), &value), E_INVALIDARG);
}

TEST_F(Town, MergesSegmentsOfOneNameIntoStreets) {
  const auto merge = [&](const char* names) {
    return Get(route_, &IRoute::MergeSegments, Text(names));
  };
  // There are no segments to merge before the first search.
  EXPECT_FALSE(merge("NAME"));
  ASSERT_TRUE(Find(route_, {100, 1000}, {500, 0}));
  ASSERT_TRUE(merge("name; TYPE "));
  // The route is 2 3 6 1 0. Empty values are left out of a name, so road 3, with no NAME but the
  // TYPE "High", continues road 2's street: 900 + 1000 m. Road 6 has neither value and becomes
  // "Unnamed". Roads 1 and 0 differ in case alone, so they merge under the spelling met first,
  // with 67 + 33 = 100 s.
  EXPECT_THAT(
      Legs(route_, &IRoute::get_StreetCount, &IRoute::get_StreetName, &IRoute::get_StreetStartX,
           &IRoute::get_StreetStartY, &IRoute::get_StreetEndX, &IRoute::get_StreetEndY,
           &IRoute::get_StreetTurnAngle, &IRoute::get_StreetDirection, &IRoute::get_StreetDistance,
           &IRoute::get_StreetTime),
      ElementsAre("High 100 1000 2000 1000 0 2 1900 190", "Unnamed 2000 1000 2000 0 90 4 1000 200",
                  "MAIN street 2000 0 500 0 90 6 1500 100"));
  for (const char* names : {"", ";NAME", "NAME;", "NAME;NONE"}) {
    // Merging properly first shows that a refused list also discards the streets made before it.
    ASSERT_TRUE(merge("NAME"));
    EXPECT_FALSE(merge(names)) << names;
    EXPECT_EQ(Get(route_, &IRoute::get_StreetCount), 0);
  }
}

TEST_F(Town, ForgetsItsRouteButNotItsSettingsWhenCleared) {
  // Zero, negative and NaN distances are ignored, which leaves 5. The search below needs that, for
  // its start lies 4 m from road 8.
  for (const double distance : {5.0, 0.0, -1.0, double{NAN}}) route_->put_MaxDistance(distance);
  ASSERT_TRUE(Find(route_, {-100, 4}, {500, 0}));
  ASSERT_TRUE(Get(route_, &IRoute::MergeSegments, Text("NAME")));
  EXPECT_EQ(route_->ClearRoute(), S_OK);
  for (const auto count :
       {&IRoute::get_SegmentCount, &IRoute::get_StreetCount, &IRoute::get_RouteTime}) {
    EXPECT_EQ(Get(route_, count), 0);
  }
  EXPECT_EQ(Get(route_, &IRoute::get_MaxDistance), 5);
}

TEST_F(Town, AnswersForLegsThatDoNotExist) {
  ASSERT_TRUE(Find(route_, {-100, 0}, {500, 0}));
  double x = 0;
  for (const LONG i : {-1, 2}) {
    EXPECT_EQ(ToText(Get(route_, &IRoute::get_SegmentID, i)), "-1");
    EXPECT_EQ(Get(route_, &IRoute::get_SegmentDistance, i), -1);
    EXPECT_EQ(Get(route_, &IRoute::get_SegmentDirection, i), -1);
    EXPECT_EQ(Get(route_, &IRoute::get_StreetName, i), "");
    EXPECT_EQ(Get(route_, &IRoute::get_StreetTurnAngle, i), 0);
    EXPECT_EQ(Get(route_, &IRoute::get_StreetDirection, i), mcNorth);
    EXPECT_EQ(route_->get_SegmentStartX(i, &x), E_FAIL);
  }
  EXPECT_EQ(route_->get_SegmentTime(0, nullptr), E_POINTER);
}

TEST_F(Town, CutsThePiecesAtTheEndsFromTheirRoads) {
  ASSERT_TRUE(Find(route_, {400, 1000}, {1500, 1000}));
  // A piece at either end of the route runs from the node to the snapped point. The first is
  // therefore listed against the direction of travel, and keeps the bend at 600 between its ends.
  EXPECT_THAT(PointsOfSegment(0),
              ElementsAre(DPoint{1000, 1000}, DPoint{600, 1000}, DPoint{400, 1000}));
  EXPECT_THAT(PointsOfSegment(1), ElementsAre(DPoint{1000, 1000}, DPoint{1500, 1000}));

  ASSERT_TRUE(Find(route_, {2000, -100}, {500, -300}));
  // A route within one road has no node to start from, and its piece follows the digitised order.
  // The direction below is still that of travel: from (2000, -100) it first goes south.
  EXPECT_THAT(PointsOfSegment(0),
              ElementsAre(DPoint{500, -300}, DPoint{2000, -300}, DPoint{2000, -100}));
  EXPECT_EQ(Get(route_, &IRoute::get_SegmentDirection, 0), mcSouth);
}

TEST_F(Town, IsALayerOfItsSegments) {
  const auto layer = Query<CDataSourceBase>(route_.get());
  route_->put_RouteType(mcQuickest);
  ASSERT_TRUE(Find(route_, {-100, 0}, {2100, 0}));
  route_->put_DistanceUnit(mcKilometer);
  // The box spans the two ends of the route plus 5% of its size on each side: 2200 m wide, so 110
  // m more at left and right. The bypass, down at y = -300, does not count.
  EXPECT_EQ(layer->GetExtent(), (DRect{-210, 0, 2210, 0}));

  // Of the route 8 7 9, only the bypass crosses this box, so the cursor holds one record.
  const auto cursor = layer->SearchExtent({900, -200, 1100, -400});
  ASSERT_TRUE(cursor->MoveFirst());
  const auto record = cursor->GetRecord();
  EXPECT_FALSE(cursor->MoveNext());
  std::vector<std::string> fields;
  // GetFieldName returns false past the last field, which ends the loop.
  for (std::string name; record->GetFieldInfo().GetFieldName(fields.size(), name);) {
    fields.push_back(name + '=' + ToText(record->GetFieldAsVariant(fields.size()).value()));
  }
  EXPECT_THAT(fields, ElementsAre("ID=7", "DISTANCE=2.6", "TURNANGLE=90", "TIME=87"));
  EXPECT_EQ(record->GetFeatureID()->lVal, 7);
  // The distance 2.6 is cut to 2, not rounded to 3.
  EXPECT_EQ(record->GetFieldAsInteger(1), 2);
  EXPECT_FALSE(record->GetFieldAsDouble(4));

  const auto system = MakeRef<CCoordSystemData>();
  layer->SetCoordSystem(system.get());
  EXPECT_EQ(layer->GetCoordSystem(), system.get());
}

TEST_F(Town, HasSegmentsBeyondItsExtentUntilTheyAreMerged) {
  const auto layer = Query<CDataSourceBase>(route_.get());
  ASSERT_TRUE(Find(route_, {2000, 900}, {0, 900}));
  EXPECT_EQ(layer->GetExtent(), (DRect{-100, 900, 2100, 900}));
  // Roads 1 and 0 lie at y = 0, outside the extent, yet a search without a shape returns them with
  // the others.
  EXPECT_EQ(layer->SearchShape(nullptr, mcIntersect, nullptr)->GetRecordCount(), 4);
  Get(route_, &IRoute::MergeSegments, Text("NAME"));
  // Merging widens the extent to the segments themselves: y now runs from 0 to 900, with 45 added
  // at each end.
  EXPECT_EQ(layer->GetExtent(), (DRect{-100, 945, 2100, -45}));
}

TEST_F(Town, HoldsNothingOnceDisposed) {
  ASSERT_TRUE(Find(route_, {-100, 0}, {500, 0}));
  // The layer and its cursor are taken before Dispose, because the route refuses the query
  // afterwards. What is already held stays usable but empty.
  const auto layer = Query<CDataSourceBase>(route_.get());
  const auto cursor = layer->SearchAll();
  ASSERT_TRUE(cursor->MoveFirst());
  EXPECT_EQ(route_->Dispose(), S_OK);
  EXPECT_FALSE(cursor->GetShape());
  EXPECT_TRUE(layer->GetExtent().IsEmpty());

  // A route that no network created behaves like a disposed one, and disposing again does no harm.
  for (const ComPtr<IRoute>& route : {route_, ComPtr<IRoute>(MakeRef<CRoute>())}) {
    VARIANT_BOOL found;
    EXPECT_EQ(route->FindRoute(-100, 0, 500, 0, &found), E_FAIL);
    EXPECT_FALSE(Query<CDataSourceBase>(route.get()));
    EXPECT_EQ(route->Dispose(), S_OK);
  }
}

TEST_F(Town, FindsNoRouteOnAMapThatIsNotTheNetworks) {
  // The network file stays as it was built for kTown while the map under it changes. The shorter
  // map lacks the bypass, which the quickest route would take; the longer one has a road 10 that
  // the network does not know, and the start lies on it.
  std::vector<Row> shorter(kTown.begin(), kTown.begin() + 7), longer = kTown, moved = kTown;
  longer.push_back({{{{0, 100}, {-500, 100}}}});
  moved[1].parts = {{{2000, 0}, {1001, 0}}};
  for (const auto& [rows, start] : {std::pair{shorter, DPoint{2000, 100}}, {longer, {-100, 100}}}) {
    roads_.Draw(rows);
    const auto route = Get(roads_.Open(), &INetwork::CreateRoute);
    route->put_RouteType(mcQuickest);
    EXPECT_FALSE(Find(route, start, {0, 200}));
  }
  // Road 1 now stops 1 m before road 0, so the shapes no longer meet at the node where the network
  // joins them.
  roads_.Draw(moved);
  EXPECT_FALSE(Find(Get(roads_.Open(), &INetwork::CreateRoute), {2000, 100}, {0, 200}));
}

TEST(Route, KeepsToTheDirectionOfARoadThatLoops) {
  const std::vector<DPoint> loop{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  // Both ends of the loop are one node, so the way out depends on the direction alone. From (50,
  // 0) it is 350 m onwards or 50 m back, and 50 m more on road 1 give 400 or 100.
  for (const auto& [one_way, leaving] : {std::pair{"FT", "0 1 = 400 m, 40 s"},
                                         {"TF", "0 1 = 100 m, 10 s"},
                                         {"", "0 1 = 100 m, 10 s"}}) {
    const Roads roads({{{loop}, {one_way}}, {{{{0, 0}, {-100, 0}}}}});
    EXPECT_EQ(Summary(roads.NewRoute(), {50, 0}, {-50, 0}), leaving) << one_way;
  }
}

TEST(Route, SnapsAndMeasuresOnAMapInDegrees) {
  const Roads roads({{{{{0, 0}, {1, 0}}}}, {{{{1, 0}, {2, 0}}}}});
  // The unit goes into the network, so it must be set before NewRoute builds it.
  roads.builder->put_MapUnit(mcDegree);
  const auto route = roads.NewRoute();
  route->put_DistanceUnit(mcMile);  // 0.4 miles are 0.00579 degrees.
  EXPECT_FALSE(Find(route, {0.5, 0.0058}, {1.5, 0}));
  ASSERT_TRUE(Find(route, {0.5, 0.0057}, {1.5, 0}));
  // The route is one degree along the equator.
  EXPECT_NEAR(Get(route, &IRoute::get_RouteDistance), 69.171, 0.001);
}

TEST(Route, NamesTheEightDirections) {
  // Angles run anticlockwise from east, and each direction covers 45 degrees around its own. The
  // borders therefore lie at 22.5, 67.5 and so on, and the cases stand close to either side.
  const std::pair<double, CompassDirection> cases[] = {
      {22, mcEast},       {23, mcNortheast}, {68, mcNorth},      {113, mcNorthwest}, {158, mcWest},
      {203, mcSouthwest}, {248, mcSouth},    {293, mcSoutheast}, {337, mcSoutheast}, {338, mcEast}};
  for (const auto& [degrees, direction] : cases) {
    const DPoint next{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    EXPECT_EQ(GetCompassDirection({0, 0}, next, {5, 5}), direction) << degrees;
  }
  // When the third point equals the first, the answer is east, even though the second point lies
  // to the southwest.
  EXPECT_EQ(GetCompassDirection({0, 0}, {-1, -1}, {0, 0}), mcEast);
}

TEST(Route, GivesTheSameAnswersOnEightThreads) {
  const Roads roads(Grid(20, {"", "", "", "FT", "TF"}));
  roads.Build();
  const auto network = roads.Open();
  const auto search = [&](int number) {
    // The threads share the network, but each has a route of its own, since a route holds the
    // result of its last search.
    const auto route = Get(network, &INetwork::CreateRoute);
    route->put_RouteType(RouteType{number % 2});
    std::string answers;
    for (double y = 0; y < 1900; y += 95) {
      answers += Summary(route, {230.0 * number, y}, {1900 - y, 1850 - 210.0 * number}) + '\n';
    }
    return answers;
  };

  std::array<std::string, 8> answers;
  {
    // The vector's end joins the threads, so the block must close before the answers are read.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { answers[i] = search(i); });
  }
  for (int i = 0; i < 8; ++i) {
    // "none" has no such ending, so this makes sure that at least one route was found and that two
    // lists of failures are not compared.
    EXPECT_THAT(answers[i], testing::HasSubstr(" s\n"));
    EXPECT_EQ(answers[i], search(i));
  }
}

}  // namespace
}  // namespace orvane::test
