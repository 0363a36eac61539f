/*
 * Builds networks from small road maps and compares the decoded file with edges, costs and speeds
 * worked out by hand. Most tests describe the map as rows of a shape and its field values, change
 * settings of the builder in Roads, and read the result through Built. The last tests look at what
 * Build answers and at what it leaves in the folder when it fails.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "platform/system/byte_reader.h"
#include "routing/network_file.h"
#include "tests/routing/roads.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

const Parts kLine = {{{1, 1}, {101, 1}}};

NetworkFile Built(const Roads& roads) {
  EXPECT_TRUE(roads.Build());
  return DecodeNetworkFile(AsBytes(ReadFile(roads.network_file)));
}

TEST(NetworkBuilder, GivesBackEachSettingAndTrimsOnlyTheOneWayValues) {
  const Roads roads({});
  roads.builder->put_SpeedField(Text(" speed "));
  // The first pair fixes the type of the whole list, so each getter here must have the same
  // signature.
  for (const auto& [get, value] : {std::pair{&INetworkBuilder::get_SpeedField, " speed "},
                                   {&INetworkBuilder::get_RoadClassField, "Class"},
                                   {&INetworkBuilder::get_OneWayRoadField, "ONEWAY"},
                                   {&INetworkBuilder::get_FromToValue, "FT"},
                                   {&INetworkBuilder::get_ToFromValue, "TF"},
                                   {&INetworkBuilder::get_ClosedRoadValue, "N"}}) {
    EXPECT_EQ(Get(roads.builder, get), value);
  }
}

TEST(NetworkBuilder, MakesAnEdgeOfEachOpenAndUsableLine) {
  // The rows are numbered from 1, and the first value of each is its one-way field. Rows 4 to 8
  // give no edge: one is closed, one has a gap between its parts, one has a coordinate that is no
  // number, one is a single point and one is empty.
  const Roads roads({
      {{{{0, 0}, {30, 40}}, {{30, 40}, {30, 50.19}}}, {"?"}},
      {{{{30, 50.19}, {0, 0}}}, {" ft"}},
      {{{{0, 0}, {-5, 0}}}, {"TF"}},
      {{{{0, 0}, {9, 9}}}, {"n"}},
      {{{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}}},
      {{{{0, 0}, {NAN, 0}}}},
      {{{{0, 0}}}},
      {},
      {{{{std::nextafter(-5, 0), 0}, {-5, 0}}}},
  });
  // An edge lists its row, its two nodes, its cost and whether it is one-way. Row 3 runs against
  // its drawing, hence -3 and the swapped nodes. Row 1 joins its two parts: 50 + 10.19 is 60.19,
  // cut to 601 tenths. Row 9 joins two points one rounding step apart, which stay separate nodes
  // at cost 0.
  EXPECT_THAT(Built(roads).edges,
              ElementsAre(FieldsAre(-3, 0, 2, 50, true), FieldsAre(1, 2, 3, 601, false),
                          FieldsAre(2, 3, 2, 584, true), FieldsAre(9, 1, 0, 0, false)));
}

TEST(NetworkBuilder, MeasuresInTheUnitOfTheMap) {
  const Roads roads({{{{{0, 0}, {1, 0}}}}});
  // Costs are tenths of a metre, cut off and not rounded: a degree is 111319.49 m, which gives
  // 1113194.
  for (const auto& [unit, cost] : {std::pair{mcMile, 16093}, {mcFoot, 3}, {mcDegree, 1113194}}) {
    roads.builder->put_MapUnit(unit);
    EXPECT_EQ(Built(roads).edges.at(0).cost, cost);
  }
}

TEST(NetworkBuilder, TakesASpeedFromTheFieldThenTheClassThenTheDefault) {
  const Roads roads({{kLine, {"", "90", "main"}},
                     {kLine, {"", "0", " main"}},
                     {kLine, {"", "-5", "Allée"}},
                     {kLine, {"", "", "track"}},
                     {kLine, {"", "1"}},
                     {kLine, {"", "99999999"}}});
  // The second Main replaces the first, as case doesn't count, even in É. The space before track
  // does count, so that class matches no row.
  for (const auto& [name, speed] :
       {std::pair{"Main", 1}, {"MAIN", 54}, {"ALLÉE", 18}, {" track", 9}}) {
    EXPECT_TRUE(Get(roads.builder, &INetworkBuilder::AddRoadClass, Text(name), speed));
  }
  // Speeds are stored in metres per second: 90 km/h is 25. A field of 0 or less gives way to the
  // class, so 54 makes 15 and 18 makes 5. The fourth row has neither and gets the default, 10. A
  // speed of 1 rounds to 0, and a huge one is held at 65535, the most that 16 bits can hold.
  EXPECT_THAT(Built(roads).speeds, ElementsAre(25, 15, 5, 10, 0, 65535));
}

TEST(NetworkBuilder, WritesOnlyADefaultSpeedWithoutThoseFields) {
  Roads roads({{kLine}});
  roads.builder = MakeRef<CNetworkBuilder>();
  roads.builder->put_DefaultSpeed(0);
  roads.builder->put_SpeedUnit(SpeedUnit{2});
  roads.builder->put_SpeedField(Text("unknown"));
  // The default speed of 0 isn't taken over: the file has 11. The speeds per road are empty,
  // though the line still makes its edge.
  EXPECT_THAT(Built(roads), FieldsAre(mcMile, 11, IsEmpty(), testing::SizeIs(1)));
  roads.builder->put_DefaultSpeed(1);
  EXPECT_EQ(Built(roads).default_speed, 1);
}

TEST(NetworkBuilder, ReplacesItsRoadClassesByThoseOfAnIniFile) {
  const Roads roads({{kLine, {"", "", "highway"}}, {kLine, {"", "", "lane"}}});
  const std::string ini = roads.folder / "classes.ini";
  const auto load = [&] {
    return Get(roads.builder, &INetworkBuilder::LoadRoadClasses, Text(ini));
  };
  EXPECT_FALSE(load());

  Get(roads.builder, &INetworkBuilder::AddRoadClass, Text("lane"), 18);
  // The second line for Highway has no value and changes nothing. The lane added above is dropped
  // by the load, so its row falls back to 10.
  WriteFile(ini, "[RoadClasses]\nHighway=66.9\nHighway\n");
  EXPECT_TRUE(load());
  // The fraction is dropped before the conversion, and 66 km/h is 18.3 m/s.
  EXPECT_THAT(Built(roads).speeds, ElementsAre(18, 10));  // 66.9 km/h would be 19 m/s.

  WriteFile(ini, "[Roads]\nHighway=66\n");
  // A file without the section counts as a failure, yet the old classes are gone.
  EXPECT_FALSE(load());
  EXPECT_THAT(Built(roads).speeds, ElementsAre(10, 10));
}

TEST(NetworkBuilder, WritesANetworkWithoutEdgesAndTellsWhetherALineWasUsable) {
  // A closed line is still usable, so Build answers true for it and false for a row without a
  // shape. Both write a file that opens and in which no route is found.
  for (const auto& [row, usable] : {std::pair{Row{kLine, {"N"}}, true}, {Row{}, false}}) {
    const Roads roads({row});
    EXPECT_EQ(roads.Build(), usable);
    EXPECT_FALSE(Find(Get(roads.Open(), &INetwork::CreateRoute), {10, 1}, {20, 1}));
  }
}

TEST(NetworkBuilder, SaysWhyItFailsAndLeavesAnOlderFile) {
  const Roads roads({{kLine}});
  WriteFile(roads.network_file, "older");
  const auto failure = [&](const std::string& map, const std::string& network) {
    // Starts as true, to show that Build itself sets it to false.
    VARIANT_BOOL result = VARIANT_TRUE;
    EXPECT_EQ(roads.builder->Build(Text(map), Text(network), &result), E_FAIL);
    EXPECT_EQ(result, VARIANT_FALSE);
    return TakeError();
  };
  const std::string source = "Orvane.NetworkBuilder.1: ";
  EXPECT_EQ(failure(roads.folder / "none.shp", roads.network_file),
            source + "Can't open map file.");
  EXPECT_EQ(failure(SourcePath("examples/data/cities.shp"), roads.network_file),
            source + "Only road/line map files are supported.");
  std::filesystem::create_symlink("/dev/zero", roads.folder / "zero.rtn");
  for (const std::string& network : {roads.folder / "no/roads.rtn", roads.folder / "zero.rtn"}) {
    EXPECT_EQ(failure(roads.map_file, network),
              source + "An error occured while saving network file.");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(roads.folder / "zero.rtn"));
  std::filesystem::remove(roads.folder / "zero.rtn");
  // With no rows left in the map, Build fails without a description.
  roads.Draw({});
  EXPECT_EQ(failure(roads.map_file, roads.network_file), "");

  EXPECT_EQ(ReadFile(roads.network_file), "older");
  // The list is exact, so it also shows that no temporary file stays behind. The link had to be
  // removed first.
  EXPECT_THAT(roads.folder.Names(),
              ElementsAre("roads.dbf", "roads.rtn", "roads.shp", "roads.shx"));
}

}  // namespace
}  // namespace orvane::test
