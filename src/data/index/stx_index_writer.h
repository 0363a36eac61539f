#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "geometry/drect.h"
#include "platform/system/byte_writer.h"
#include "server/buffered_writer.h"

namespace orvane {

/// Builds a spatial index file. Each node has up to four children, overlapping quarters of its
/// box, and a record goes down into the first quarter that encloses it for as long as one does.
///
/// The tree never exists in memory. As in a quicksort, the list of records is partitioned among
/// the quarters and each node is written on the way down, so that memory is the same at any depth.
class CStxIndexWriter {
 public:
  /// A depth of 0 is chosen from the count.
  CStxIndexWriter(const DRect& box, int record_count, int depth);

  void AddShape(int index, const DRect& bounds) { entries_.push_back({bounds, index}); }

  /// Throws when it fails, which leaves an older file as it was.
  void Save(std::string_view path);

 private:
  struct Entry {
    DRect bounds;
    int index;
  };

  struct Node {
    DRect box;
    std::span<Entry> entries;
  };

  /// Moves to the children the entries that fit into them. Those that get none are left out.
  static std::vector<Node> SplitOffChildren(Node& node);

  void WriteSubtree(CBufferedWriter& file, Node node, int levels);
  void WriteNode(CBufferedWriter& file, const Node& node, std::size_t child_count);

  DRect box_;
  int record_count_;
  int depth_;
  std::vector<Entry> entries_;
  ByteWriter bytes_;
};

}  // namespace orvane
