#pragma once

#include <span>
#include <vector>

#include "platform/system/byte_writer.h"
#include "routing/road_edge.h"

// The graph in a network file is one that dglib has flattened, in words of 32 bits:
//
//   header       version and byte order (a byte each), the sizes of a node's and of an edge's
//                attributes, the total cost (64 bits), the counts of nodes, heads, tails, lone
//                nodes and edges, and the sizes of the two buffers
//   node buffer  for each node: its number, its status, the offset of its edge sets, attributes
//   edge buffer  for each edge: the offsets of its head and tail, status, cost, id, attributes;
//                then for each node the sets of the edges that leave and that reach it, each a
//                count and so many offsets
//
// Sizes and offsets are in bytes. We write version 3. Before that, every edge is one-way, and in
// version 1 a node has one set, which holds the edges themselves, without a status.

namespace orvane {

/// Throws `std::bad_alloc` when dglib fails.
void WriteGraphImage(std::span<const RoadEdge> edges, ByteWriter& writer);

/// The edges, with their nodes numbered anew without gaps. dglib would trust the buffers, so it
/// never sees them: every size, offset and count is checked here, and a wrong one throws.
std::vector<RoadEdge> ReadGraphImage(ByteReader& reader);

}  // namespace orvane
