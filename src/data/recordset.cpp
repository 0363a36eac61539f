/*
 * Serves a COM caller the current record of a search by passing each request to the cursor.
 * Methods check the output pointer first, then the cursor, then the record, so a caller's mistake
 * is told apart from an empty result or a position after the last record. Many requests fail
 * without a cursor, but field count, record count, value and statistics still give an answer.
 * Field descriptions share one path, `WithField`, which does the checks on record and index.
 */
#include "data/recordset.h"

#include <utility>

#include "data/export/export_recordset.h"
#include "data/statistics.h"
#include "geometry/rectangle.h"
#include "geometry/shape.h"
#include "server/conversions.h"
#include "server/exceptions.h"

namespace orvane {

// `cursor_` is declared before `at_end_` and so is initialized first: the second initializer must
// read the member, since the parameter has been moved from. Without a cursor the recordset starts
// at its end.
CRecordset::CRecordset(ComPtr<CRecordCursor> cursor)
    : cursor_(std::move(cursor)), at_end_(!cursor_ || !cursor_->MoveFirst()) {}

// A move that finds no record is not reported as a missing cursor is: it only turns `at_end_`
// true, which `get_EOF` then gives.
HRESULT CRecordset::MoveBy(bool (CRecordCursor::*move)()) {
  return cursor_ ? Assign(at_end_, !(*cursor_.*move)()) : NoCursor();
}

// The local `record` keeps the record held while `describe` uses the field info, which is a
// reference obtained from it.
HRESULT CRecordset::WithField(LONG index, const auto& describe) {
  if (!cursor_) return NoCursor();
  const ComPtr<CRecord> record = cursor_->GetRecord();
  if (!record) return NoRecord();
  if (!record->GetFieldInfo().HasField(index)) return E_INVALIDARG;
  return Guard(E_OUTOFMEMORY, [&] { return describe(record->GetFieldInfo()); });
}

// No cursor, or no current record, counts as 0 fields rather than as an error.
HRESULT CRecordset::get_FieldCount(LONG* count) {
  const ComPtr<CRecord> record = cursor_ ? cursor_->GetRecord() : nullptr;
  return Return(count, record ? record->GetFieldInfo().GetFieldCount() : 0);
}

HRESULT CRecordset::get_FieldName(LONG index, BSTR* name) {
  if (!name) return E_POINTER;
  return WithField(index, [&](const CFieldInfo& fields) {
    std::string text;
    return fields.GetFieldName(index, text) ? CopyStringToBSTR(name, text) : E_OUTOFMEMORY;
  });
}

HRESULT CRecordset::get_FieldType(LONG index, FieldType* type) {
  if (!type) return E_POINTER;
  return WithField(
      index, [&](const CFieldInfo& fields) { return Return(type, fields.GetFieldType(index)); });
}

// What `value` holds is released first, so the caller must pass an initialized VARIANT. It is then
// empty on the failures below, and also on the success given without a cursor.
HRESULT CRecordset::get_Value(VARIANT index, VARIANT* value) {
  if (!value) return E_POINTER;
  VariantClear(value);
  if (!cursor_) return S_OK;
  // The index is tried as a number first; it is looked up as a field name only when that gives
  // nothing.
  const std::optional<LONG> number = VariantToLong(index);
  if (!number && !IsVariantString(index)) return E_INVALIDARG;
  const ComPtr<CRecord> record = cursor_->GetRecord();
  if (!record) return NoRecord();

  return Guard(E_OUTOFMEMORY, [&] {
    const CFieldInfo& fields = record->GetFieldInfo();
    const std::optional<int> field =
        number ? number : FindFieldIndex(fields, VariantToCString(index));
    if (!field || !fields.HasField(*field)) return E_INVALIDARG;
    // A value that cannot be read makes `Require` throw, which leaves through `Guard`; a Null
    // value is still a value and is handed over.
    Require(record->GetFieldAsVariant(*field))->MoveTo(value);
    return S_OK;
  });
}

HRESULT CRecordset::get_RecordExtent(IRectangle** extent) {
  if (!extent) return E_POINTER;
  *extent = nullptr;
  if (!cursor_) return NoCursor();
  const std::optional<DRect> bounds = cursor_->GetRecordExtent();
  return bounds ? ReturnNew<CRectangle>(extent, *bounds) : E_OUTOFMEMORY;
}

// Without a cursor the count is -1, the same as from a cursor that does not know its count, and
// not 0.
HRESULT CRecordset::get_RecordCount(LONG* count) {
  return Return(count, cursor_ ? cursor_->GetRecordCount() : CRecordCursor::kUnknownCount);
}

HRESULT CRecordset::get_Shape(ICShape** shape) {
  if (!shape) return E_POINTER;
  if (!cursor_) return NoCursor();
  const ComPtr<IGeometry> geometry = cursor_->GetShape();
  return geometry ? ReturnNew<CShape>(shape, geometry) : NoRecord();
}

// With a cursor but no readable identifier, as after the last record, the caller gets a default
// `Variant` and S_OK.
HRESULT CRecordset::get_FeatureID(VARIANT* feature_id) {
  if (!feature_id) return E_POINTER;
  if (!cursor_) return NoCursor();
  cursor_->GetFeatureID().value_or(Variant()).MoveTo(feature_id);
  return S_OK;
}

HRESULT CRecordset::Move(VARIANT feature_id, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  return cursor_ ? Return(result, cursor_->MoveTo(feature_id)) : NoCursor();
}

HRESULT CRecordset::Export(BSTR filename, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  if (!cursor_) return NoCursor();
  return ReturnSuccess(result, [&] { return ExportRecordset(*cursor_, BSTRToCString(filename)); });
}

// Without a cursor the caller gets a statistics object over default data instead of an error.
HRESULT CRecordset::CalculateStatistics(BSTR field, IStatistics** statistics) {
  return ReturnMade(statistics, [&] {
    return MakeRef<CStatistics>(cursor_ ? CalculateFieldStatistics(*cursor_, BSTRToCString(field))
                                        : CStatisticsData());
  });
}

}  // namespace orvane
