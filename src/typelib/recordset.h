#pragma once

#include "typelib/enumerations.h"
#include "typelib/rectangle.h"
#include "typelib/shape.h"
#include "typelib/statistics.h"

namespace orvane {

/// The records that a query found, read one at a time. A field is given by name or by number.
struct IRecordset : IDispatch {
  static constexpr std::u16string_view kName = u"IRecordset";
  static constexpr IID kIid = Guid("{5C2EA2BD-4F5D-11D4-A1CF-C1BD8A54860E}");

  virtual HRESULT get_FieldValue(VARIANT index, VARIANT* value) = 0;
  virtual HRESULT put_FieldValue(VARIANT index, VARIANT value) = 0;
  virtual HRESULT get_FieldCount(LONG* count) = 0;
  virtual HRESULT get_FieldName(LONG index, BSTR* name) = 0;
  virtual HRESULT get_EOF(VARIANT_BOOL* at_end) = 0;
  virtual HRESULT get_RecordExtent(IRectangle** extent) = 0;
  virtual HRESULT MoveFirst() = 0;
  virtual HRESULT MoveNext() = 0;
  virtual HRESULT get_RecordCount(LONG* count) = 0;
  virtual HRESULT Export(BSTR filename, VARIANT_BOOL* result) = 0;
  virtual HRESULT get_Shape(ICShape** shape) = 0;
  virtual HRESULT putref_Shape(ICShape* shape) = 0;
  virtual HRESULT get_Value(VARIANT index, VARIANT* value) = 0;
  virtual HRESULT get_FieldType(LONG index, FieldType* type) = 0;
  virtual HRESULT get_FeatureID(VARIANT* feature_id) = 0;
  virtual HRESULT Move(VARIANT feature_id, VARIANT_BOOL* result) = 0;
  virtual HRESULT CalculateStatistics(BSTR field, IStatistics** statistics) = 0;
};

template <>
inline constexpr auto kMembers<IRecordset> = std::array{
    Property<&IRecordset::get_FieldValue, &IRecordset::put_FieldValue>(DISPID_VALUE, u"FieldValue"),
    Property<&IRecordset::get_FieldCount>(1, u"FieldCount"),
    Property<&IRecordset::get_FieldName>(2, u"FieldName"),
    Property<&IRecordset::get_EOF>(3, u"EOF"),
    Property<&IRecordset::get_RecordExtent>(4, u"RecordExtent"),
    Method<&IRecordset::MoveFirst>(5, u"MoveFirst"),
    Method<&IRecordset::MoveNext>(6, u"MoveNext"),
    Property<&IRecordset::get_RecordCount>(7, u"RecordCount"),
    Method<&IRecordset::Export>(8, u"Export"),
    RefProperty<&IRecordset::get_Shape, &IRecordset::putref_Shape>(9, u"Shape"),
    Property<&IRecordset::get_Value>(10, u"Value"),
    Property<&IRecordset::get_FieldType>(11, u"FieldType"),
    Property<&IRecordset::get_FeatureID>(12, u"FeatureID"),
    Method<&IRecordset::Move>(13, u"Move"),
    Method<&IRecordset::CalculateStatistics>(14, u"CalculateStatistics"),
};

inline constexpr CLSID CLSID_Recordset = Guid("{5C2EA2BE-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kRecordsetClass{"Recordset", "Recordset Object", CLSID_Recordset,
                                           &type_info_of<IRecordset>};

}  // namespace orvane
