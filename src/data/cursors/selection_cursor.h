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

  bool MoveOnFrom(std::size_t first) {
    return StandOn(static_cast<int>(selection_.FindNextSet(first)));
  }

  CBitArray selection_;
};

}  // namespace orvane
