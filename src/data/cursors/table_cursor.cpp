/*
 * Reads the record on which a cursor stands. The public reads ask HasRecord first, and what the
 * table throws becomes null or no value.
 */
#include "data/cursors/table_cursor.h"

#include "platform/com/guard.h"
#include "platform/com/variant_change_type.h"

namespace orvane {

bool CTableCursor::MoveTo(const VARIANT& feature_id) {
  Variant index;
  // An ID of another type is converted, so the text "7" means index 7.
  return SUCCEEDED(VariantChangeType(&index, &feature_id, 0, VT_I4)) && HasRecord(index.lVal) &&
         MoveToIndex(index.lVal);
}

ComPtr<CRecord> CTableCursor::GetRecord() {
  return TryOr(nullptr, [&] { return HasRecord(index_) ? table_->GetRecord(index_) : nullptr; });
}

std::optional<DRect> CTableCursor::GetRecordExtent() {
  if (!HasRecord(index_)) return std::nullopt;
  return TryOr(std::nullopt, [&] { return table_->GetRecordExtent(index_); });
}

std::optional<Variant> CTableCursor::GetFeatureID() {
  if (!HasRecord(index_)) return std::nullopt;
  return Variant(index_);
}

ComPtr<IGeometry> CTableCursor::ReadShape(int index) {
  return TryOr(nullptr, [&]() -> ComPtr<IGeometry> {
    MakeUnshared(shape_);
    // When the table does not fill the reusable record, its own shape object is asked for instead.
    return table_->ReadShape(index, *shape_) ? shape_.get() : table_->GetShapeObject(index);
  });
}

}  // namespace orvane
