#pragma once

#include <optional>
#include <string_view>

#include "data/index/stx_format.h"
#include "geometry/drect.h"
#include "server/bit_array.h"
#include "server/buffered_file.h"

namespace orvane {

/// Searches a spatial index file without loading it. The nodes lie in the order of a walk from the
/// root, each with the size of its subtree, so a search is one pass forward that leaps over every
/// subtree whose box misses. It needs no stack, and it ends whatever the file holds.
class CStxIndexReader {
 public:
  /// The index with that extension beside a data file. Nothing when it is missing, no index, older
  /// than the data or made for another number of records. Throws when it cannot be read for a
  /// reason that may pass.
  static std::optional<CStxIndexReader> Open(std::string_view data_path, std::string_view extension,
                                             int record_count);

  /// One bit to a record, set for those in the nodes that meet the box. Nothing for a damaged file.
  std::optional<CBitArray> Search(const DRect& box);

  FileVersion GetVersion() const { return file_.file().GetVersion(); }

 private:
  CStxIndexReader(CFile file, int record_count);

  /// Reads one node, or skips it with its subtree. Gives the number of children that follow.
  ULONG VisitNode(const DRect& box, CBitArray& found);

  CBufferedFile file_;
  int record_count_;
};

}  // namespace orvane
