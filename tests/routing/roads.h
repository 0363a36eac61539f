#pragma once

#include <random>

#include "routing/network.h"
#include "routing/network_builder.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {

/// A map of roads in metres, in a folder of its own, and a builder that knows its fields. A road's
/// values are ONEWAY (FT, TF or N for closed), SPEED (km/h; by default 36), CLASS, NAME and TYPE.
struct Roads {
  explicit Roads(const std::vector<Row>& rows) {
    Draw(rows);
    builder->put_MapUnit(mcMeter);
    builder->put_SpeedUnit(mcKilometersPerHour);
    builder->put_DefaultSpeed(36);
    builder->put_SpeedField(Text("speed"));
    builder->put_RoadClassField(Text("Class"));
    builder->put_OneWayRoadField(Text("ONEWAY"));
    builder->put_FromToValue(Text("FT"));
    builder->put_ToFromValue(Text(" TF "));
    builder->put_ClosedRoadValue(Text("N"));
  }

  void Draw(const std::vector<Row>& rows) const {
    WriteShapefile(map_file, mcLineShape,
                   {{"ONEWAY", 'C', 3}, {"SPEED", 'N', 8}, {"CLASS"}, {"NAME"}, {"TYPE"}}, rows);
  }

  bool Build() const {
    return Get(builder, &INetworkBuilder::Build, Text(map_file), Text(network_file));
  }

  /// Of the network that was built last.
  ComPtr<INetwork> Open() const {
    const auto network = MakeRef<CNetwork>();
    EXPECT_TRUE(Get(network, &INetwork::Open, Text(map_file), nullptr));
    return network;
  }

  /// On a network built anew. It measures in metres, and so snaps within 0.4 m.
  ComPtr<IRoute> NewRoute() const {
    EXPECT_TRUE(Build());
    const auto route = Get(Open(), &INetwork::CreateRoute);
    route->put_DistanceUnit(mcMeter);
    return route;
  }

  TempFolder folder;
  std::string map_file = folder / "roads.shp", network_file = folder / "roads.rtn";
  ComPtr<INetworkBuilder> builder = MakeRef<CNetworkBuilder>();
};

inline bool Find(const ComPtr<IRoute>& route, DPoint start, DPoint end) {
  return Get(route, &IRoute::FindRoute, start.x, start.y, end.x, end.y);
}

/// A square of `size` by `size` crossings, 100 m apart, from the origin on. Its roads bend, so that
/// their lengths differ, and have all manner of speeds; each has one of `one_way_values`.
inline std::vector<Row> Grid(int size, const std::vector<std::string>& one_way_values) {
  std::minstd_rand random;
  std::vector<Row> rows;
  const auto add = [&](DPoint a, DPoint b) {
    const double bend = static_cast<double>(random() % 30);
    rows.push_back(
        {{{a, {(a.x + b.x) / 2 + bend, (a.y + b.y) / 2 + bend}, b}},
         {one_way_values[random() % one_way_values.size()], std::to_string(20 + random() % 80)}});
  };
  for (double y = 0; y < 100 * size; y += 100) {
    for (double x = 0; x < 100 * size; x += 100) {
      if (x > 0) add({x - 100, y}, {x, y});
      if (y > 0) add({x, y - 100}, {x, y});
    }
  }
  return rows;
}

}  // namespace orvane::test
