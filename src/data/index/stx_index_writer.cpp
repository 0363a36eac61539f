/*
 * Collects record boxes, then writes them as a tree, parents before children. Each node's entries
 * are a span of the one vector, which the recursion partitions in place, so sibling spans do not
 * overlap. A node's subtree size is known only after its children are written, and is then filled
 * in over a placeholder.
 */
#include "data/index/stx_index_writer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/index/stx_format.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

/// More than any count chooses. A box of the whole earth has shrunk to under a metre by then.
constexpr int kGreatestDepth = 32;

/// Each half of a box takes this much of its longer side.
constexpr double kHalfShare = 0.55;

int AutomaticDepth(int record_count) {
  // For 100 records the capacity doubles from 4 to 128, which gives a depth of 5. Up to 4 records
  // give 0, which writes a root alone, as 1 does.
  int depth = 0;
  while (std::cmp_less(kStxMostChildren << depth, record_count)) ++depth;
  return depth;
}

std::array<DRect, 2> SplitBox(const DRect& box) {
  DRect first = box, second = box;
  if (box.Width() > box.Height()) {
    // A box from 0 to 100 gives halves 0 to 55 and 45 to 100, so a small record across the middle
    // still fits into one.
    first.right = box.left + kHalfShare * box.Width();
    second.left = box.right - kHalfShare * box.Width();
  } else {
    first.top = box.bottom + kHalfShare * box.Height();
    second.bottom = box.top - kHalfShare * box.Height();
  }
  return {first, second};
}

}  // namespace

CStxIndexWriter::CStxIndexWriter(const DRect& box, int record_count, int depth)
    : box_(box),
      record_count_(record_count),
      depth_(depth == 0 ? AutomaticDepth(record_count) : std::min(depth, kGreatestDepth)) {}

void CStxIndexWriter::Save(std::string_view path) {
  CBufferedWriter file(path);
  ByteWriter header;
  header.WriteAll<char>(kStxMagic);
  header.Write<LONG>(record_count_);
  header.Write<LONG>(depth_);
  file.Write(header.bytes());
  WriteSubtree(file, {box_, entries_}, depth_);
  file.Close();
  file.Commit();
}

std::vector<CStxIndexWriter::Node> CStxIndexWriter::SplitOffChildren(Node& node) {
  std::vector<Node> children;
  children.reserve(kStxMostChildren);
  for (const DRect& half : SplitBox(node.box)) {
    for (const DRect& quarter : SplitBox(half)) {
      const auto outside = std::ranges::partition(
          node.entries, [&](const Entry& entry) { return quarter.Contains(entry.bounds); });
      // The partition puts the enclosed entries first. If 4 of 10 fit, the child gets those 4 and
      // the next quarter is tried on the other 6.
      children.push_back({quarter, node.entries.first(node.entries.size() - outside.size())});
      node.entries = outside;
    }
  }
  // The last child takes the place of an empty one, which sets the order in the file.
  for (std::size_t i = 0; i < children.size();) {
    if (children[i].entries.empty()) {
      // The index stays put, because the child moved here may be empty as well.
      children[i] = children.back();
      children.pop_back();
    } else {
      ++i;
    }
  }
  return children;
}

void CStxIndexWriter::WriteSubtree(CBufferedWriter& file, Node node, int levels) {
  // Splitting comes before the node is written, since it shrinks `node.entries` to those no child
  // took.
  const std::vector<Node> children = levels > 1 ? SplitOffChildren(node) : std::vector<Node>();
  const std::uint64_t node_start = file.GetLength();
  WriteNode(file, node, children.size());

  const std::uint64_t children_start = file.GetLength();
  for (const Node& child : children) WriteSubtree(file, child, levels - 1);
  const std::uint64_t subtree_size = file.GetLength() - children_start;
  Require(std::in_range<LONG>(subtree_size));
  // The buffer is shared by the whole recursion, so nothing in it outlasts the calls for the
  // children.
  bytes_.Clear();
  bytes_.Write<LONG>(static_cast<LONG>(subtree_size));
  file.Overwrite(node_start, bytes_.bytes());
}

void CStxIndexWriter::WriteNode(CBufferedWriter& file, const Node& node, std::size_t child_count) {
  // Partitioning does not keep the order, so the indices are sorted anew. This reorders the shared
  // vector, but within this node's span alone.
  std::ranges::sort(node.entries, {}, &Entry::index);
  bytes_.Clear();
  bytes_.WriteZeros(sizeof(LONG));  // The size of the subtree, once that is known.
  bytes_.Write<DRect>(node.box);
  bytes_.Write<LONG>(static_cast<LONG>(node.entries.size()));
  for (const Entry& entry : node.entries) bytes_.Write<LONG>(entry.index);
  bytes_.Write<LONG>(static_cast<LONG>(child_count));
  file.Write(bytes_.bytes());
}

}  // namespace orvane
