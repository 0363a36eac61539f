#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "data/cursors/record_directory.h"
#include "data/cursors/table_cursor.h"

namespace orvane {

/// Walks a whole table. Given a box, it passes over the records whose bounds do not meet it: those
/// that the directory, when there is one, does not find, and otherwise those whose bounds the table
/// reads.
class CExtentCursor final : public CTableCursor {
 public:
  CExtentCursor(CRecordTable& table, std::optional<DRect> box,
                std::shared_ptr<const CRecordDirectory> directory = nullptr)
      : CTableCursor(table), box_(box), directory_(std::move(directory)) {}

  bool MoveFirst() override { return MoveOnFrom(0); }
  bool MoveNext() override { return index() < GetRecordCount() && MoveOnFrom(index() + 1); }
  int GetRecordCount() override { return table().GetRecordCount(); }

 private:
  bool MoveToIndex(int index) override { return StandOn(index); }

  bool MoveOnFrom(int first) {
    if (box_ && directory_) {
      const int found = directory_->FindNext(*box_, first);
      return StandOn(found < directory_->size() ? found : kPastEnd);
    }
    for (int index = first; StandOn(index); ++index) {
      if (!box_ || MeetsBox()) return true;
    }
    return false;
  }

  bool MeetsBox() {
    const std::optional<DRect> extent = GetRecordExtent();
    return extent && CRecordDirectory::Meets(*box_, *extent);
  }

  std::optional<DRect> box_;
  std::shared_ptr<const CRecordDirectory> directory_;
};

}  // namespace orvane
