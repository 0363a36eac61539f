/*
 * Loads a network file into the structures of dglib and asks that library for the least cost
 * between two nodes. The file holds 32-bit words while dglib's may be wider, so the constructor
 * copies the words one by one and scales those that are byte offsets. For costs in time, a
 * callback replaces the length of each edge during the search.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/byte_reader.h"

extern "C" {
#include <grass/dgl.h>
}

namespace orvane::test {

/// The graph of a sound network file in dglib's own hands, to hold our search against its.
class DglibGraph {
 public:
  explicit DglibGraph(const std::string& network_file) {
    ByteReader reader(AsBytes(network_file));
    reader.Seek(11);
    speeds_.resize(reader.Read<LONG>());
    for (WORD& speed : speeds_) speed = reader.Read<WORD>();
    graph_.Version = reader.Read<BYTE>();
    graph_.Flags = DGL_GS_FLAT;
    reader.Skip(17);
    for (Word* count :
         {&graph_.cNode, &graph_.cHead, &graph_.cTail, &graph_.cAlone, &graph_.cEdge}) {
      *count = reader.Read<LONG>();
    }
    graph_.iNodeBuffer = reader.Read<LONG>() * kWidening;
    graph_.iEdgeBuffer = reader.Read<LONG>() * kWidening;
    WidenBuffers(reader);
    // The pointers are set after the copying, since a growing vector moves its contents. From here
    // on it must not grow.
    graph_.pNodeBuffer = reinterpret_cast<dglByte_t*>(words_.data());
    graph_.pEdgeBuffer = graph_.pNodeBuffer + graph_.iNodeBuffer;
  }

  /// In tenths of a metre, or in seconds. Nothing when there is no path.
  std::optional<long> LeastCost(long from, long to, bool by_time) {
    dglSPReport_s* report = nullptr;
    const dglSPClip_fn clip = by_time ? CostToTime : nullptr;
    // An error and an unreachable node both give no result.
    if (dglShortestPath(&graph_, &report, from, to, clip, this, nullptr) <= 0) return std::nullopt;
    const long cost = report->nDistance;
    dglFreeSPReport(&graph_, report);
    return cost;
  }

 private:
  using Word = dglInt32_t;
  // With words of 8 bytes this is 2: a file's node buffer of 24 bytes, for two nodes of three
  // words, takes 48 here, and the offset 12 of the second node becomes 24.
  static constexpr Word kWidening = sizeof(Word) / sizeof(LONG);

  void WidenBuffers(ByteReader& reader) {
    const auto copy = [&](std::initializer_list<Word> factors) {
      for (const Word factor : factors) words_.push_back(reader.Read<LONG>() * factor);
    };
    for (Word node = 0; node < graph_.cNode; ++node) copy({1, 1, kWidening});
    for (Word edge = 0; edge < graph_.cEdge; ++edge) copy({kWidening, kWidening, 1, 1, 1});
    // What follows are lists, each a count and that many offsets. Only the offsets are scaled: 2,
    // 0, 20 becomes 2, 0, 40.
    while (reader.remaining() > 0) {
      copy({1});
      for (Word left = words_.back(); left > 0; --left) copy({kWidening});
    }
  }

  static int CostToTime(dglGraph_s* graph, dglSPClipInput_s* in, dglSPClipOutput_s* out,
                        void* self) {
    // The sign of an edge's number tells its direction, and numbers start at 1, so -3 stands for
    // the speed at index 2.
    const long road = std::abs(dglEdgeGet_Id(graph, in->pnEdge)) - 1;
    const long speed = static_cast<DglibGraph*>(self)->speeds_.at(road);
    // Whole metres divided by the speed, rounded to the nearest second with halves going up: 500
    // at speed 20 is 50 m, and (100 + 20) / 40 gives 3. The speed must not be 0.
    out->nEdgeCost = (out->nEdgeCost / 10 * 2 + speed) / (2 * speed);
    return 0;
  }

  dglGraph_s graph_{};
  std::vector<Word> words_;
  std::vector<WORD> speeds_;
};

}  // namespace orvane::test
