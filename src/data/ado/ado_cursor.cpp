/*
 * Moves an ADO recordset from row to row, passing over rows whose extent misses the box, and reads
 * the shape, record and bookmark of the current one. The recordset itself holds the position. Kept
 * here are only the row's shape, dropped on each move, and the type of the bookmarks.
 */
#include "data/ado/ado_cursor.h"

namespace orvane {

bool CAdoCursor::MoveTo(const VARIANT& feature_id) {
  _Recordset* recordset = source_->recordset();
  // Called for its side effect: it notes the type of the recordset's own bookmarks, to which the
  // given one is then converted.
  if (bookmark_type_ == VT_EMPTY) GetFeatureID();
  std::optional<Variant> bookmark = Variant::CopyOf(feature_id);
  if (bookmark_type_ != VT_EMPTY) bookmark = ConvertAdoValue(std::move(bookmark), bookmark_type_);
  if (!recordset || !bookmark || FAILED(recordset->put_Bookmark(*bookmark))) return false;
  shape_ = nullptr;
  return true;
}

ComPtr<IGeometry> CAdoCursor::GetShape() {
  if (!source_->recordset()) return nullptr;
  if (!shape_) shape_ = source_->ReadShape();
  return shape_;
}

ComPtr<CRecord> CAdoCursor::GetRecord() {
  return source_->ReadRecord(GetFeatureID().value_or(Variant()));
}

std::optional<DRect> CAdoCursor::GetRecordExtent() {
  const ComPtr<IGeometry> shape = GetShape();
  DRect extent;
  return shape && shape->GetExtent(&extent) ? std::optional(extent) : std::nullopt;
}

std::optional<Variant> CAdoCursor::GetFeatureID() {
  if (!source_->Supports(adBookmark)) return std::nullopt;
  std::optional<Variant> bookmark = ReadAdoVariant(source_->recordset(), &_Recordset::get_Bookmark);
  if (bookmark) bookmark_type_ = bookmark->vt;
  return bookmark;
}

int CAdoCursor::GetRecordCount() {
  constexpr int kCountAfterFailure = 1;
  return ReadAdoNumber(source_->recordset(), &_Recordset::get_RecordCount)
      .value_or(kCountAfterFailure);
}

bool CAdoCursor::Move(HRESULT (_Recordset::*move)()) {
  // Dropped before the move, as even a failed one may leave the row.
  shape_ = nullptr;
  _Recordset* recordset = source_->recordset();
  return recordset && SUCCEEDED((recordset->*move)()) && source_->IsOnRow();
}

bool CAdoCursor::SkipRowsOutsideBox() {
  // A row without an extent does not meet the box. Without a box the loop ends at once.
  while (box_ && !MeetsBox()) {
    if (!Move(&_Recordset::MoveNext)) return false;
  }
  return true;
}

bool CAdoCursor::MeetsBox() {
  const std::optional<DRect> extent = GetRecordExtent();
  return extent && extent->Intersects(*box_);
}

}  // namespace orvane
