#pragma once

#include <optional>

#include "data/cursors/table_cursor.h"

namespace orvane {

/// Walks a whole table. Given a box, it passes over the records whose bounds do not meet it.
class CExtentCursor final : public CTableCursor {
 public:
  CExtentCursor(CRecordTable& table, std::optional<DRect> box) : CTableCursor(table), box_(box) {}

  bool MoveFirst() override { return MoveOnFrom(0); }
  bool MoveNext() override { return index() < GetRecordCount() && MoveOnFrom(index() + 1); }
  int GetRecordCount() override { return table().GetRecordCount(); }

 private:
  bool MoveToIndex(int index) override { return StandOn(index); }

  bool MoveOnFrom(int first) {
    for (int index = first; StandOn(index); ++index) {
      if (!box_ || MeetsBox()) return true;
    }
    return false;
  }

  bool MeetsBox() {
    const std::optional<DRect> extent = GetRecordExtent();
    return extent && box_->Intersects(*extent);
  }

  std::optional<DRect> box_;
};

}  // namespace orvane
