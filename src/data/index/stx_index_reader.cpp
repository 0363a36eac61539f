/*
 * Opens an index file and searches it in one pass over its nodes. The file holds boxes of nodes
 * but none of single records, so a set bit marks a candidate whose own box may still miss the
 * search box.
 */
#include "data/index/stx_index_reader.h"

#include <utility>

#include "platform/com/guard.h"
#include "server/paths.h"

namespace orvane {

std::optional<CStxIndexReader> CStxIndexReader::Open(std::string_view data_path,
                                                     std::string_view extension, int record_count) {
  const std::string path = CompanionPath(data_path, extension);
  if (!FileExists(path)) return std::nullopt;
  return UnlessLasting(std::nullopt, [&]() -> std::optional<CStxIndexReader> {
    CFile file = CFile::Open(path);
    // Equal times pass: the index is refused only when strictly older than the data.
    if (file.GetLastWriteTime() < CFile::Open(data_path).GetLastWriteTime()) return std::nullopt;
    return CStxIndexReader(std::move(file), record_count);
  });
}

CStxIndexReader::CStxIndexReader(CFile file, int record_count)
    : file_(std::move(file)), record_count_(record_count) {
  if (AsText(file_.Take(kStxMagic.size())) != kStxMagic ||
      file_.ReadValue<LONG>() != record_count) {
    throw CArchiveException();
  }
}

std::optional<CBitArray> CStxIndexReader::Search(const DRect& box) {
  return TryOr(std::nullopt, [&] {
    std::optional<CBitArray> found(record_count_);
    file_.Seek(kStxRootOffset);
    // Counts the nodes still to be read. A root with two leaves takes it from 1 to 2, then to 1
    // and 0.
    for (std::uint64_t awaited = 1; awaited > 0; --awaited) awaited += VisitNode(box, *found);
    return found;
  });
}

ULONG CStxIndexReader::VisitNode(const DRect& box, CBitArray& found) {
  const auto subtree_size = file_.ReadValue<ULONG>();
  const auto node_box = file_.ReadValue<DRect>();
  const auto record_count = file_.ReadValue<ULONG>();
  // What is left of the node and its subtree: 3 records and 100 bytes of descendants give 12 + 4 +
  // 100 = 116. It is checked before the loop below trusts the record count.
  const std::uint64_t rest = sizeof(ULONG) * record_count + sizeof(ULONG) + subtree_size;
  if (rest > file_.GetRemaining()) throw CArchiveException();
  if (!box.Intersects(node_box)) {
    file_.Skip(rest);
    return 0;
  }
  for (ULONG i = 0; i < record_count; ++i) found.Set(file_.ReadValue<ULONG>());
  const auto child_count = file_.ReadValue<ULONG>();
  if (child_count > kStxMostChildren) throw CArchiveException();
  return child_count;
}

}  // namespace orvane
