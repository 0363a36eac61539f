#pragma once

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

  explicit CTableCursor(CRecordTable& table) : table_(&table) {}

  CRecordTable& table() const { return *table_; }

  /// Asked anew each time, since a script may empty or close the source under the cursor.
  bool HasRecord(int index) const {
    return index >= 0 && index < table_->GetRecordCount() && !table_->IsClosed();
  }

  /// Makes that the current record, and tells whether there is such a one.
  bool StandOn(int index) { return HasRecord(index_ = index); }

  /// Of a record that the table has. Null when it cannot be read.
  ComPtr<IGeometry> ReadShape(int index);

 private:
  /// `MoveTo`, for a record that the table has.
  virtual bool MoveToIndex(int index) = 0;

  ComPtr<CRecordTable> table_;
  ComPtr<CShapeRecord> shape_;
  int index_ = kNoRecord;
};

}  // namespace orvane
