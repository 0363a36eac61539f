#pragma once

#include <limits>

#include "data/record_cursor.h"
#include "data/record_table.h"
#include "geometry/shape_record.h"

namespace orvane {

/// What the cursors over a `CRecordTable` share: reading the record on which they stand. They
/// differ in how they move.
class CTableCursor : public CRecordCursor {
 public:
  /// The current record's; outside the table when there is none.
  int index() const { return index_; }

  bool MoveTo(const VARIANT& feature_id) final;
  ComPtr<IGeometry> GetShape() final { return HasRecord(index_) ? ReadShape(index_) : nullptr; }
  ComPtr<CRecord> GetRecord() final;
  std::optional<DRect> GetRecordExtent() final;
  std::optional<Variant> GetFeatureID() final;

 protected:
  static constexpr int kNoRecord = -1;
  /// Where a cursor stands after its last record, which is no record whatever the table holds.
  static constexpr int kPastEnd = std::numeric_limits<int>::max();

  explicit CTableCursor(CRecordTable& table)
      : table_(&table), files_version_(table.GetFilesVersion()) {}

  CRecordTable& table() const { return *table_; }

  /// Asked anew each time, since a script may empty or close the source under the cursor, and the
  /// source may take up other files: the records found in those it held are then none of its own,
  /// and the cursor has come to its end.
  bool HasRecord(int index) const {
    return index >= 0 && index < table_->GetRecordCount() && !table_->IsClosed() &&
           table_->GetFilesVersion() == files_version_;
  }

  /// Makes that the current record, and tells whether there is such a one.
  bool StandOn(int index) { return HasRecord(index_ = index); }

  /// Of a record that the table has. Null when it cannot be read.
  ComPtr<IGeometry> ReadShape(int index);

 private:
  /// `MoveTo`, for a record that the table has.
  virtual bool MoveToIndex(int index) = 0;

  ComPtr<CRecordTable> table_;
  unsigned files_version_;  ///< Of the files that it was made over.
  ComPtr<CShapeRecord> shape_;
  int index_ = kNoRecord;
};

}  // namespace orvane
