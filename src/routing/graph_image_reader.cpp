/*
 * Turns a flattened graph image back into road edges, with all the work done in the reader's
 * constructor. The header gives sizes and counts, the node buffer tells where each node's edge
 * sets start, and the edge buffer is then checked against both. Nodes must therefore be read
 * before edges. A failed check throws CArchiveException, so a caller gets the whole list or none.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "routing/graph_image.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

constexpr BYTE kBigEndian = 2;
constexpr std::size_t kNodeSize = 3 * sizeof(LONG);
constexpr std::size_t kEdgeSize = 5 * sizeof(LONG);

enum Version : BYTE { kEdgesInSets = 1, kDirected = 2, kUndirected = 3 };
enum NodeStatus : LONG { kHeadNode = 1, kTailNode = 2, kLoneNode = 4 };
enum EdgeStatus : LONG { kOneWayEdge = 1 };

void Expect(bool condition) {
  if (!condition) throw CArchiveException();
}

/// Reads the buffers from front to back, as flattening laid them out, so that no word is read
/// twice and nothing is allocated for what is merely claimed.
class CGraphImageReader {
 public:
  explicit CGraphImageReader(ByteReader& file)
      : version_(file.Read<BYTE>()), swapped_(file.Read<BYTE>() == kBigEndian) {
    Expect(version_ >= kEdgesInSets && version_ <= kUndirected);
    node_attribute_size_ = ReadSize(file);
    edge_attribute_size_ = ReadSize(file);
    file.Skip(sizeof(std::int64_t));  // The total cost.
    node_count_ = ReadSize(file);
    const std::size_t heads = ReadSize(file), tails = ReadSize(file), lone = ReadSize(file);
    edge_count_ = ReadSize(file);
    const std::size_t node_buffer_size = ReadSize(file), edge_buffer_size = ReadSize(file);
    ReadNodes(ByteReader(file.Take(node_buffer_size)));
    Expect(CountNodes(kHeadNode) == heads && CountNodes(kTailNode) == tails &&
           CountNodes(kLoneNode) == lone);
    ReadEdges(ByteReader(file.Take(edge_buffer_size)));
  }

  std::vector<RoadEdge> TakeEdges() { return std::move(edges_); }

 private:
  struct Node {
    LONG status, sets_offset;
  };

  // A byte order other than kBigEndian is read as the machine's own.
  LONG ReadWord(ByteReader& reader) const {
    return swapped_ ? reader.ReadBigEndian<LONG>() : reader.Read<LONG>();
  }

  std::size_t ReadSize(ByteReader& reader) const {
    const LONG size = ReadWord(reader);
    Expect(size >= 0);
    return size;
  }

  /// The number of the one among `count` items whose offset comes next.
  UINT ReadReference(ByteReader& reader, std::size_t item_size, std::size_t count) const {
    const std::size_t offset = ReadSize(reader);
    // Without attributes a node takes 12 bytes, so offset 24 is node 2. Offset 30 falls inside a
    // node and is refused, and so is 36 when there are three nodes.
    Expect(offset % item_size == 0 && offset / item_size < count);
    return static_cast<UINT>(offset / item_size);
  }

  void ReadNodes(ByteReader buffer) {
    while (nodes_.size() < node_count_) {
      buffer.Skip(sizeof(LONG));  // Its number.
      // Braces evaluate their initializers from left to right, so the status is read before the
      // offset.
      nodes_.push_back({.status = ReadWord(buffer), .sets_offset = ReadWord(buffer)});
      buffer.Skip(node_attribute_size_);
    }
    Expect(buffer.remaining() == 0);
  }

  // The status is a set of bits: a node with status 3 counts both as a head and as a tail, so the
  // counts may add up to more than the nodes.
  std::size_t CountNodes(NodeStatus status) const {
    return std::ranges::count_if(nodes_, [&](const Node& node) { return node.status & status; });
  }

  void ReadEdges(ByteReader buffer) {
    while (version_ != kEdgesInSets && edges_.size() < edge_count_) ReadEdge(buffer);
    std::size_t leaving = 0, reaching = 0;
    for (NodeNumber node = 0; node < node_count_; ++node) {
      if (nodes_[node].status & kLoneNode) continue;
      // Each set must begin just where the last one ended, so a gap, an overlap or another order
      // fails here.
      Expect(std::cmp_equal(nodes_[node].sets_offset, buffer.position()));
      leaving += ReadSet(buffer, &RoadEdge::head, node);
      if (version_ != kEdgesInSets) reaching += ReadSet(buffer, &RoadEdge::tail, node);
    }
    Expect(leaving == edge_count_ && (version_ == kEdgesInSets || reaching == edge_count_));
    Expect(buffer.remaining() == 0);
  }

  // The reference lasts only until the next call, which may grow edges_ and move its elements.
  const RoadEdge& ReadEdge(ByteReader& buffer) {
    RoadEdge& edge = edges_.emplace_back();
    edge.head = ReadReference(buffer, kNodeSize + node_attribute_size_, node_count_);
    edge.tail = ReadReference(buffer, kNodeSize + node_attribute_size_, node_count_);
    // Version 2 stores a status too, which has to be consumed although its edges all count as
    // one-way.
    const LONG status = version_ == kEdgesInSets ? 0 : ReadWord(buffer);
    edge.one_way = version_ != kUndirected || (status & kOneWayEdge);
    edge.cost = ReadWord(buffer);
    edge.id = ReadWord(buffer);
    // An id may be negative, but not the smallest LONG, whose negation would overflow.
    Expect(edge.cost >= 0 && edge.id != 0 && edge.id != std::numeric_limits<LONG>::min());
    buffer.Skip(edge_attribute_size_);
    return edge;
  }

  /// A set whose edges all have the node at that end. Gives their number.
  std::size_t ReadSet(ByteReader& buffer, NodeNumber RoadEdge::*end, NodeNumber node) {
    const std::size_t count = ReadSize(buffer);
    for (std::size_t i = 0; i < count; ++i) {
      // From version 2 on, edges_ already holds edge_count_ edges here, so a checked reference is
      // a valid index.
      const RoadEdge& edge =
          version_ == kEdgesInSets
              ? ReadEdge(buffer)
              : edges_[ReadReference(buffer, kEdgeSize + edge_attribute_size_, edge_count_)];
      Expect(edge.*end == node);
    }
    return count;
  }

  // Declared before swapped_ because members are initialized in this order, and the version byte
  // comes first in the file.
  const BYTE version_;
  const bool swapped_;
  std::size_t node_attribute_size_, edge_attribute_size_, node_count_, edge_count_;
  std::vector<Node> nodes_;
  std::vector<RoadEdge> edges_;
};

}  // namespace

std::vector<RoadEdge> ReadGraphImage(ByteReader& reader) {
  return CGraphImageReader(reader).TakeEdges();
}

}  // namespace orvane
