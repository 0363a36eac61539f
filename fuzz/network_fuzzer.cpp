// A network file: loaded beside its roads, and searched for routes, which are read and drawn.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "platform/system/byte_writer.h"
#include "typelib/network.h"
#include "typelib/network_builder.h"

namespace orvane::fuzz {
namespace {

/// A block with a diagonal, and a dead end.
std::string WriteRoads() {
  return test::WriteShapefile(ScratchPath("roads.shp"), mcLineShape,
                              {{"NAME"}, {"SPEED", 'N', 3}, {"ONEWAY"}},
                              {{{{{0, 0}, {50, 0}}}, {"South", "30"}},
                               {{{{50, 0}, {55, 20}, {50, 40}}}, {"East", "50", "FT"}},
                               {{{{50, 40}, {0, 40}}}, {"North", "30"}},
                               {{{{0, 0}, {0, 40}}}, {"West", "20", "TF"}},
                               {{{{0, 0}, {50, 40}}}, {"Across", "5"}},
                               {{{{50, 40}, {90, 60}}}, {"East", "70"}}});
}

/// The first road, in both directions, as the first version of the graph stores it.
std::string OldestLayout(bool big_endian) {
  // Only these words change with the byte order. They are written after the fixed fields and keep
  // their sequence in both layouts.
  constexpr LONG kWords[] = {0, 0, 0,  0,   2, 2,  2,  0, 2,   24, 40,  // The header.
                             1, 3, 0,  2,   3, 20,                      // The nodes.
                             1, 0, 12, 500, 1, 1,  12, 0, 500, -1};     // Their edges.
  ByteWriter file;
  file.WriteAll<BYTE>(AsBytes("RTN10"));
  file.Write<LONG>(mcMeter);
  file.Write<WORD>(10);
  file.Write<LONG>(0);
  // The second byte tells the two layouts apart: 2 goes with swapped words and 1 with words as
  // they are. The fields before it are written alike in both. A swapped 500, 0x000001F4, becomes
  // 0xF4010000.
  file.WriteAll<BYTE>({{1, BYTE(big_endian ? 2 : 1)}});
  for (const LONG word : kWords) file.Write<LONG>(big_endian ? ByteSwap(word) : word);
  return std::string(AsText(file.bytes()));
}

// Called only after FindRoute has succeeded. Segments are merged by name before the loop, so the
// count and the indexes are those that hold after merging.
void ReadRoute(const ComPtr<IRoute>& route) {
  Get(route, &IRoute::get_RouteTime);
  Get(route, &IRoute::get_RouteDistance);
  Get(route, &IRoute::MergeSegments, Text("NAME"));
  for (LONG segment = 0; segment < Get(route, &IRoute::get_SegmentCount); ++segment) {
    Get(route, &IRoute::get_SegmentDistance, segment);
    Variant name;
    route->get_SegmentFieldValue(segment, Variant(u"NAME"), &name);
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::string roads = WriteRoads();
  const auto builder = Create<INetworkBuilder>(CLSID_NetworkBuilder);
  // Builds with whatever the builder holds at the time of the call and overwrites the same file,
  // so the bytes are read back at once. The first call must come before the speed and one-way
  // fields are set, or there would be no plain network among the seeds.
  const auto build = [&] {
    EXPECT_TRUE(Get(builder, &INetworkBuilder::Build, Text(roads), Text(ScratchPath("seed.rtn"))));
    return ReadScratch("seed.rtn");
  };
  builder->put_MapUnit(mcKilometer);
  const std::string plain = build();
  builder->put_SpeedField(Text("SPEED"));
  builder->put_OneWayRoadField(Text("ONEWAY"));
  builder->put_FromToValue(Text("FT"));
  builder->put_ToFromValue(Text("TF"));
  return {plain, build(), OldestLayout(false), OldestLayout(true)};
}

// The roads are written once and stay sound, while the network beside them is replaced by each
// input. The two may therefore disagree about how many roads there are or where they run.
void Fuzz(std::string_view input) {
  static const std::string roads = WriteRoads();
  const auto network = Create<INetwork>(CLSID_Network);
  if (!Get(network, &INetwork::Open, Text(roads), Text(WriteScratch("roads.rtn", input)))) return;
  const auto route = Get(network, &INetwork::CreateRoute);
  route->put_MaxDistance(1000);
  for (const RouteType type : {mcShortest, mcQuickest}) {
    route->put_RouteType(type);
    // These two points lie beside the same road, the one from (0, 0) to (50, 0), so a route may
    // start and end on one edge.
    if (Get(route, &IRoute::FindRoute, 10, 1, 30, 1)) ReadRoute(route);
    // From beside the one-way road at x = 0 to (70, 50), which is the middle of the dead end from
    // (50, 40) to (90, 60).
    if (Get(route, &IRoute::FindRoute, 1, 20, 70, 50)) ReadRoute(route);
    // From the tip of the dead end to a corner, so both ends fall on ends of roads.
    if (Get(route, &IRoute::FindRoute, 90, 60, 0, 0)) ReadRoute(route);
  }
  const auto map = NewMap();
  if (const auto layer = AddLayer(map, Variant(route.get()))) {
    ReadRecords(Get(layer, &ICLayer::get_Recordset));
    Draw(map);
  }
}

}  // namespace orvane::fuzz
