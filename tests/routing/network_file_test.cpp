/*
 * Checks how a road network file is written, read, refused when damaged and searched. Sample
 * spells out one small file word by word; tests compare it with what the builder writes, decode
 * variants of it, or change single words and bytes and give the result to a CNetwork with the same
 * map. The last test leaves the sample and compares the costs of CPathFinder with those of
 * DglibGraph, both working from one built file. The words of Sample depend on each other through
 * counts, sizes and byte offsets, so a change to one list usually needs changes in the others.
 */
#include "routing/network_file.h"

#include <gmock/gmock.h>

#include "platform/system/byte_writer.h"
#include "routing/path_finder.h"
#include "tests/routing/dglib_graph.h"
#include "tests/routing/roads.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A network of two roads and three nodes, laid out by hand.
struct Sample {
  LONG unit = mcMeter;
  BYTE version = 3, byte_order = 1;
  // The last two words are sizes in bytes: 9 node words make 36, and 10 edge words with 10 set
  // words make 80.
  std::vector<LONG> header{3, 2, 2, 0, 2, 36, 80};
  // Three words a node: number, flags (1 head, 2 tail, 3 both) and the byte offset of its set,
  // counted from the start of the edges. The 10 edge words fill bytes 0 to 39, so the first set is
  // at 40.
  std::vector<LONG> nodes{1, 1, 40, 2, 3, 52, 3, 2, 68};
  // Five words an edge: byte offsets of its head and tail among the nodes, one-way flag, cost and
  // signed road number. Nodes are 12 bytes long, so 12 and 24 are the second and third; -3 is road
  // 3 driven against its digitised direction.
  std::vector<LONG> edges{12, 24, 1, 200, -3, 0, 12, 0, 100, 1};
  // A set counts and lists the edges that have the node as head, then those that have it as tail.
  // The second node's, at byte 52, is 1, 0, 1, 20: edge 0 starts there and edge 20 ends there.
  std::vector<LONG> sets{1, 20, 0, 1, 0, 1, 20, 0, 1, 0};

  std::string Bytes() const {
    ByteWriter writer;
    writer.WriteAll<BYTE>(AsBytes("RTN10"));
    writer.Write<LONG>(unit);
    writer.Write<WORD>(10);
    writer.Write<LONG>(3);
    for (const WORD speed : {20, 0, 5}) writer.Write<WORD>(speed);
    writer.Write<BYTE>(version);
    writer.Write<BYTE>(byte_order);
    writer.WriteZeros(8);
    writer.Write<std::int64_t>(300);
    for (const auto* words : {&header, &nodes, &edges, &sets}) {
      // Byte order 2 swaps these words alone; the fields before them are written alike in both
      // orders.
      for (const LONG word : *words) writer.Write<LONG>(byte_order == 2 ? ByteSwap(word) : word);
    }
    return std::string(AsText(writer.bytes()));
  }
};

/// The sample's map. The second road is closed, so the origin takes the first node number.
const std::vector<Row> kSampleRoads = {{{{{1, 0}, {11, 0}}}, {"", "72"}},
                                       {{{{5, 5}, {6, 6}}}, {"N", "72"}},
                                       {{{{31, 0}, {11, 0}}}, {"TF", "18"}}};

NetworkFile Decode(const Sample& sample) { return DecodeNetworkFile(AsBytes(sample.Bytes())); }

TEST(NetworkFile, IsWrittenInWordsOf32Bits) {
  const Roads roads(kSampleRoads);
  roads.Build();
  Sample sample;
  sample.header[1] = 3;  // dglib counts the tail of a one-way edge as a head too.
  sample.nodes[7] = 3;
  EXPECT_EQ(ReadFile(roads.network_file), sample.Bytes());
}

TEST(NetworkFile, IsReadInEitherByteOrderAndWithAListedUnit) {
  for (const Sample& sample : {Sample{}, Sample{.byte_order = 2}, Sample{.unit = 3}}) {
    EXPECT_THAT(Decode(sample), FieldsAre(mcMeter, 10, ElementsAre(20, 0, 5),
                                          ElementsAre(FieldsAre(-3, 1, 2, 200, true),
                                                      FieldsAre(1, 0, 1, 100, false))));
  }
}

TEST(NetworkFile, HasOnlyOneWayEdgesInTheOlderVersions) {
  // Version 1 keeps its edges inside the sets, four words each and without a flag. A count and one
  // edge take 20 bytes, hence the node offsets 0, 20 and 40.
  const Sample first{.version = 1,
                     .header = {3, 2, 2, 0, 2, 36, 44},
                     .nodes = {1, 1, 0, 2, 3, 20, 3, 2, 40},
                     .edges = {},
                     .sets = {1, 0, 12, 100, 1, 1, 12, 24, 200, -3, 0}};
  // Version 2 has the layout of version 3, but its edge 1 is read as one-way although its flag is
  // 0.
  for (const Sample& sample : {first, Sample{.version = 2}}) {
    EXPECT_THAT(Decode(sample).edges, testing::UnorderedElementsAre(FieldsAre(-3, 1, 2, 200, true),
                                                                    FieldsAre(1, 0, 1, 100, true)));
  }
}

class DamagedNetwork : public testing::Test {
 protected:
  bool Opens(std::string_view bytes) {
    WriteFile(roads_.network_file, bytes);
    return Get(network_, &INetwork::Open, Text(roads_.map_file), Text(roads_.network_file));
  }

  const Roads roads_{kSampleRoads};
  const ComPtr<INetwork> network_ = MakeRef<CNetwork>();
};

TEST_F(DamagedNetwork, IsRefusedForAnyWrongSizeOffsetOrCount) {
  const std::string sound = Sample{}.Bytes();
  ASSERT_TRUE(Opens(sound));
  for (std::size_t size = 0; size < sound.size(); ++size)
    EXPECT_FALSE(Opens(sound.substr(0, size)));
  EXPECT_FALSE(Opens("RTN11" + sound.substr(5)));
  EXPECT_FALSE(Opens(Sample{.version = 4}.Bytes()));

  const auto refuses = [&](std::vector<LONG> Sample::*words, std::size_t word, LONG value) {
    Sample sample;
    (sample.*words)[word] = value;
    EXPECT_FALSE(Opens(sample.Bytes())) << "word " << word << " = " << value;
  };
  // As offsets, -12 is aligned but negative, 5 is misaligned, and 1'200'000'000 is a multiple of
  // 12 and 20 but far past the end.
  for (const LONG wrong : {-12, 5, 1'200'000'000}) {
    for (std::size_t word = 0; word < 7; ++word) refuses(&Sample::header, word, wrong);
    for (std::size_t word = 0; word < 10; ++word) refuses(&Sample::sets, word, wrong);
    for (const std::size_t word : {2, 5, 8}) refuses(&Sample::nodes, word, wrong);
    for (const std::size_t word : {0, 1, 4, 5, 6, 9}) refuses(&Sample::edges, word, wrong);
  }
  refuses(&Sample::edges, 0, 0);   // A head whose set lacks the edge.
  refuses(&Sample::edges, 3, -1);  // A negative cost.
  // 0 names no road, -1 repeats road 1 of the other edge, and INT32_MIN has no positive
  // counterpart.
  for (const LONG id : {0, -1, INT32_MIN}) refuses(&Sample::edges, 4, id);

  // The sound file was loaded first, so this also shows that a failed Open drops the earlier
  // network.
  ComPtr<IRoute> route;
  EXPECT_EQ(network_->CreateRoute(route.Receive()), E_FAIL);
  EXPECT_EQ(TakeError(), "Orvane.Network.1: Network was not loaded");
}

TEST_F(DamagedNetwork, CanBeSearchedWheneverItOpens) {
  const std::string sound = Sample{}.Bytes();
  int found = 0;
  for (std::size_t place = 0; place < sound.size(); ++place) {
    for (const char damage : {'\0', '\x7F', '\xFF'}) {
      if (!Opens(std::string(sound).replace(place, 1, 1, damage))) continue;
      const auto route = Get(network_, &INetwork::CreateRoute);
      route->put_RouteType(mcQuickest);
      // The result is merely counted, as damage to a cost or a flag may rightly change the route.
      // What matters is that the search returns.
      found += Find(route, {2, 0}, {30, 0});
    }
  }
  EXPECT_GT(found, 0);
}

TEST(PathFinder, FindsTheCostsThatDglibFinds) {
  constexpr NodeNumber kSize = 12;
  const Roads roads(Grid(kSize, {"", "", "FT", "TF"}));
  roads.Build();
  const std::string file = ReadFile(roads.network_file);
  DglibGraph reference(file);
  const auto graph = std::make_shared<const CRoadGraph>(DecodeNetworkFile(AsBytes(file)));
  CPathFinder finder(graph);

  const auto least_cost = [&](NodeNumber from, NodeNumber to, bool by_time) -> std::optional<long> {
    const auto path = finder.FindShortestPath(from, to, by_time);
    if (!path) return std::nullopt;
    long cost = 0;
    // Walks the path from node to node, so that a gap or a one-way edge entered at its tail fails
    // here even if the total cost is right.
    for (const auto& [edge, entry] : *path) {
      EXPECT_EQ(edge->NodeAt(entry), from);
      EXPECT_TRUE(!edge->one_way || from == edge->head);
      from = edge->NodeAt(Opposite(entry));
      cost += by_time ? graph->TravelTime(*edge, edge->WholeMetres()) : edge->cost;
    }
    EXPECT_EQ(from, to);
    return cost;
  };
  // Starts are even and ends odd, so no search is from a node to itself.
  for (NodeNumber from = 0; from < kSize * kSize; from += 6) {
    for (NodeNumber to = 1; to < kSize * kSize; to += 2) {
      for (const bool by_time : {false, true}) {
        ASSERT_EQ(least_cost(from, to, by_time), reference.LeastCost(from, to, by_time))
            << from << " to " << to << (by_time ? " by time" : "");
      }
    }
  }
}

}  // namespace
}  // namespace orvane::test
