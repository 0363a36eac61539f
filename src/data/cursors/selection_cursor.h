#pragma once

#include <utility>

#include "data/cursors/table_cursor.h"
#include "server/bit_array.h"

namespace orvane {

/// Walks the records that the search of a spatial index has marked, in the order of the table.
class CSelectionCursor final : public CTableCursor {
 public:
  /// The selection has one bit for each record.
  CSelectionCursor(CRecordTable& table, CBitArray selection)
      : CTableCursor(table), selection_(std::move(selection)) {}

  bool MoveFirst() override { return MoveOnFrom(0); }
  bool MoveNext() override { return MoveOnFrom(static_cast<std::size_t>(index()) + 1); }
  int GetRecordCount() override { return kUnknownCount; }

 private:
  bool MoveToIndex(int index) override { return selection_.Test(index) && StandOn(index); }

  /// Past the last marked record there is none, though the table may have grown since.
  bool MoveOnFrom(std::size_t first) {
    const std::size_t found = selection_.FindNextSet(first);
    return StandOn(found < selection_.size() ? static_cast<int>(found) : kPastEnd);
  }

  CBitArray selection_;
};

}  // namespace orvane
