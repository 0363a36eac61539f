#pragma once

#include "platform/ado/ado_constants.h"
#include "platform/com/member_table.h"

// The interfaces of a source of database rows. The platform serves them over SQLite, and a client
// may serve them over anything else.

namespace orvane {

struct AdoProperty : IDispatch {
  static constexpr std::u16string_view kName = u"Property";
  static constexpr IID kIid = Guid("{00000503-0000-0010-8000-00AA006D2EA4}");

  virtual HRESULT get_Value(VARIANT* value) = 0;
  virtual HRESULT put_Value(VARIANT value) = 0;
};

template <>
inline constexpr auto kMembers<AdoProperty> = std::array{
    Property<&AdoProperty::get_Value, &AdoProperty::put_Value>(DISPID_VALUE, u"Value"),
};

/// The property of a field that, set to true, makes `Find` fast on that field.
inline constexpr std::u16string_view kOptimizeProperty = u"Optimize";

struct AdoProperties : IDispatch {
  static constexpr std::u16string_view kName = u"Properties";
  static constexpr IID kIid = Guid("{00000504-0000-0010-8000-00AA006D2EA4}");

  virtual HRESULT get_Item(VARIANT name, AdoProperty** property) = 0;

  /// Sets the item's value, as a script does with `field.Properties("Optimize") = True`.
  virtual HRESULT put_Item(VARIANT name, VARIANT value) = 0;
};

template <>
inline constexpr auto kMembers<AdoProperties> = std::array{
    Property<&AdoProperties::get_Item, &AdoProperties::put_Item>(DISPID_VALUE, u"Item"),
};

/// A column. Its value is that of the row on which the recordset stands at the time.
struct AdoField : IDispatch {
  static constexpr std::u16string_view kName = u"Field";
  static constexpr IID kIid = Guid("{00000569-0000-0010-8000-00AA006D2EA4}");

  virtual HRESULT get_Value(VARIANT* value) = 0;
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Type(DataTypeEnum* type) = 0;
  virtual HRESULT get_DefinedSize(LONG* size) = 0;
  virtual HRESULT get_NumericScale(LONG* scale) = 0;
  virtual HRESULT get_Properties(AdoProperties** properties) = 0;
};

template <>
inline constexpr auto kMembers<AdoField> = std::array{
    Property<&AdoField::get_Value>(DISPID_VALUE, u"Value"),
    Property<&AdoField::get_Name>(1, u"Name"),
    Property<&AdoField::get_Type>(2, u"Type"),
    Property<&AdoField::get_DefinedSize>(3, u"DefinedSize"),
    Property<&AdoField::get_NumericScale>(4, u"NumericScale"),
    Property<&AdoField::get_Properties>(5, u"Properties"),
};

/// The columns of a recordset: the same object for as long as that lives.
struct AdoFields : IDispatch {
  static constexpr std::u16string_view kName = u"Fields";
  static constexpr IID kIid = Guid("{00000564-0000-0010-8000-00AA006D2EA4}");

  /// By name, in any case, or by number from 0.
  virtual HRESULT get_Item(VARIANT index, AdoField** field) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
};

template <>
inline constexpr auto kMembers<AdoFields> = std::array{
    Property<&AdoFields::get_Item>(DISPID_VALUE, u"Item"),
    Property<&AdoFields::get_Count>(1, u"Count"),
};

/// The rows that a query gave, and a position among them.
struct _Recordset : IDispatch {
  static constexpr std::u16string_view kName = u"Recordset";
  static constexpr IID kIid = Guid("{00000556-0000-0010-8000-00AA006D2EA4}");

  virtual HRESULT get_Fields(AdoFields** fields) = 0;
  virtual HRESULT Open(BSTR sql, VARIANT connection, LONG cursor_type, LONG lock_type,
                       LONG options) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT get_State(ObjectStateEnum* state) = 0;

  /// Outlasts `Close`.
  virtual HRESULT get_ActiveConnection(VARIANT* connection) = 0;
  virtual HRESULT get_CursorLocation(CursorLocationEnum* location) = 0;
  virtual HRESULT put_CursorLocation(CursorLocationEnum location) = 0;

  /// Whether it offers all of the `CursorOptionEnum` flags.
  virtual HRESULT Supports(LONG options, VARIANT_BOOL* supported) = 0;

  /// -1 when it is not known.
  virtual HRESULT get_RecordCount(LONG* count) = 0;
  virtual HRESULT get_EOF(VARIANT_BOOL* at_end) = 0;
  virtual HRESULT MoveFirst() = 0;
  virtual HRESULT MoveNext() = 0;
  virtual HRESULT get_Bookmark(VARIANT* bookmark) = 0;
  virtual HRESULT put_Bookmark(VARIANT bookmark) = 0;

  /// Moves to the first row that meets criteria such as `name = 'O''Hare'`, or else to the end.
  /// It begins `skip` rows after the bookmark `start`; an empty text stands for the current row.
  virtual HRESULT Find(BSTR criteria, LONG skip, SearchDirectionEnum direction, VARIANT start) = 0;

  /// The name of the index that `Seek` uses; empty for none.
  virtual HRESULT get_Index(BSTR* name) = 0;
  virtual HRESULT put_Index(BSTR name) = 0;

  /// Moves to the first row that has the key, alone or in an array, or else to the end.
  virtual HRESULT Seek(VARIANT key, SeekEnum option) = 0;
};

template <>
inline constexpr auto kMembers<_Recordset> = std::array{
    Property<&_Recordset::get_Fields>(DISPID_VALUE, u"Fields"),
    Method<&_Recordset::Open>(1, u"Open").Defaults(kOptional, kOptional, kOptional),
    Method<&_Recordset::Close>(2, u"Close"),
    Property<&_Recordset::get_State>(3, u"State"),
    Property<&_Recordset::get_ActiveConnection>(4, u"ActiveConnection"),
    Property<&_Recordset::get_CursorLocation, &_Recordset::put_CursorLocation>(5,
                                                                               u"CursorLocation"),
    Method<&_Recordset::Supports>(6, u"Supports"),
    Property<&_Recordset::get_RecordCount>(7, u"RecordCount"),
    Property<&_Recordset::get_EOF>(8, u"EOF"),
    Method<&_Recordset::MoveFirst>(9, u"MoveFirst"),
    Method<&_Recordset::MoveNext>(10, u"MoveNext"),
    Property<&_Recordset::get_Bookmark, &_Recordset::put_Bookmark>(11, u"Bookmark"),
    Method<&_Recordset::Find>(12, u"Find").Defaults(kOptional, adSearchForward, kOptional),
    Property<&_Recordset::get_Index, &_Recordset::put_Index>(13, u"Index"),
    Method<&_Recordset::Seek>(14, u"Seek").Defaults(adSeekFirstEQ),
};

struct _Connection : IDispatch {
  static constexpr std::u16string_view kName = u"Connection";
  static constexpr IID kIid = Guid("{00000550-0000-0010-8000-00AA006D2EA4}");

  virtual HRESULT Open(BSTR database) = 0;

  /// The recordset is closed when the SQL holds no query.
  virtual HRESULT Execute(BSTR sql, _Recordset** rows) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT get_State(ObjectStateEnum* state) = 0;
};

template <>
inline constexpr auto kMembers<_Connection> = std::array{
    Method<&_Connection::Open>(1, u"Open"),
    Method<&_Connection::Execute>(2, u"Execute"),
    Method<&_Connection::Close>(3, u"Close"),
    Property<&_Connection::get_State>(4, u"State"),
};

inline constexpr CLSID CLSID_AdoConnection = Guid("{00000514-0000-0010-8000-00AA006D2EA4}");
inline constexpr CLSID CLSID_AdoRecordset = Guid("{00000535-0000-0010-8000-00AA006D2EA4}");

}  // namespace orvane
