/*
 * Presents a search result to COM callers as a read-only set of records with one current position.
 * The position lives in the cursor, while the end is remembered here, because a cursor tells of it
 * only through the result of a move. Simple members are answered inline, and the two sequential
 * moves go through one helper so that both update the end flag.
 */
#pragma once

#include "data/record_cursor.h"
#include "server/server_object.h"
#include "typelib/recordset.h"

namespace orvane {

class CRecordset final : public CServerObject<kRecordsetClass, IRecordset> {
 public:
  /// Stands on the cursor's first record. The result of a search that found nothing has no cursor.
  explicit CRecordset(ComPtr<CRecordCursor> cursor = nullptr);

  HRESULT get_FieldValue(VARIANT index, VARIANT* value) override { return get_Value(index, value); }
  // Records cannot be changed through this interface: this and `putref_Shape` refuse whatever they
  // are given.
  HRESULT put_FieldValue(VARIANT, VARIANT) override { return E_NOTIMPL; }
  HRESULT get_FieldCount(LONG* count) override;
  HRESULT get_FieldName(LONG index, BSTR* name) override;
  HRESULT get_EOF(VARIANT_BOOL* at_end) override { return Return(at_end, at_end_); }
  HRESULT get_RecordExtent(IRectangle** extent) override;
  HRESULT MoveFirst() override { return MoveBy(&CRecordCursor::MoveFirst); }
  HRESULT MoveNext() override { return MoveBy(&CRecordCursor::MoveNext); }
  HRESULT get_RecordCount(LONG* count) override;
  HRESULT Export(BSTR filename, VARIANT_BOOL* result) override;
  HRESULT get_Shape(ICShape** shape) override;
  HRESULT putref_Shape(ICShape*) override { return E_NOTIMPL; }
  HRESULT get_Value(VARIANT index, VARIANT* value) override;
  HRESULT get_FieldType(LONG index, FieldType* type) override;
  HRESULT get_FeatureID(VARIANT* feature_id) override;
  HRESULT Move(VARIANT feature_id, VARIANT_BOOL* result) override;
  HRESULT CalculateStatistics(BSTR field, IStatistics** statistics) override;

 private:
  static HRESULT NoCursor() { return Error(kNoRecords, E_FAIL); }
  // For a cursor that yields no record or shape at its present place.
  static HRESULT NoRecord() { return Error(kAfterLastRecord, E_OUTOFMEMORY); }

  HRESULT MoveBy(bool (CRecordCursor::*move)());

  /// The result of `describe`, called with the current record's fields when `index` is among them.
  HRESULT WithField(LONG index, const auto& describe);

  // Null for a search that found nothing. It must stay declared before `at_end_`, whose initial
  // value comes from moving this cursor.
  ComPtr<CRecordCursor> cursor_;
  // True once the latest `MoveFirst` or `MoveNext` found no record.
  bool at_end_;
};

}  // namespace orvane
