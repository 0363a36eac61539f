/*
 * Describes the fields of an ADO recordset: their count, names, types, widths and decimals. Width
 * and decimals depend on the type, which is mapped from ADO's own, and each call fetches the field
 * anew. What cannot be read shows as 0, false or kNoFieldType.
 */
#include "data/ado/ado_field_info.h"

#include <algorithm>

#include "server/conversions.h"

namespace orvane {
namespace {

constexpr int kIntegerWidth = 11;
constexpr int kDoubleWidth = 16;
constexpr int kDoubleDecimals = 6;

/// An export writes a date as text, and must not cut it short.
constexpr int kDateWidth = std::string_view("12/31/1999 11:59:59 PM").size();

// Only adDBTime and adDBTimeStamp become dates. adDate counts as a number, and a type that is not
// listed as text.
FieldType FieldTypeOf(DataTypeEnum type) {
  switch (type) {
    case adSmallInt:
    case adInteger:
    case adTinyInt:
    case adUnsignedTinyInt:
    case adUnsignedSmallInt:
    case adUnsignedInt:
    case adBigInt:
    case adUnsignedBigInt:
      return mcInteger;
    case adSingle:
    case adDouble:
    case adCurrency:
    case adDate:
    case adDecimal:
    case adNumeric:
      return mcDouble;
    case adDBTime:
    case adDBTimeStamp:
      return mcDate;
    default:
      return mcChar;
  }
}

}  // namespace

int CAdoFieldInfo::GetFieldCount() const {
  return ReadAdoNumber(fields_.get(), &AdoFields::get_Count).value_or(0);
}

bool CAdoFieldInfo::GetFieldName(int field, std::string& name) const {
  const ComPtr<AdoField> item = GetField(field);
  Bstr text;
  return item && SUCCEEDED(item->get_Name(text.Receive())) &&
         SUCCEEDED(AssignBSTRToCString(name, text.get()));
}

int CAdoFieldInfo::GetFieldWidth(int field) const {
  const int size = ReadAdoNumber(GetField(field).get(), &AdoField::get_DefinedSize).value_or(0);
  switch (GetFieldType(field)) {
    case mcInteger:
      return kIntegerWidth;
    case mcDouble:
      return kDoubleWidth;
    case mcDate:
      // The sample date has 22 characters, so a defined size of 16 becomes 22, while one of 30
      // stays.
      return std::max(size, kDateWidth);
    default:
      return size;
  }
}

int CAdoFieldInfo::GetFieldDecimals(int field) const {
  const FieldType type = GetFieldType(field);
  if (type != mcInteger && type != mcDouble) return 0;
  const int scale = ReadAdoNumber(GetField(field).get(), &AdoField::get_NumericScale).value_or(0);
  // A scale in this range is used as it is, for integers too. Without one a double gets 6 decimals
  // and an integer none.
  if (scale > 0 && scale < kNoNumericScale) return scale;
  return type == mcDouble ? kDoubleDecimals : 0;
}

FieldType CAdoFieldInfo::GetFieldType(int field) const {
  const std::optional<DataTypeEnum> type =
      ReadAdoNumber(GetField(field).get(), &AdoField::get_Type);
  return type ? FieldTypeOf(*type) : kNoFieldType;
}

ComPtr<AdoField> CAdoFieldInfo::GetField(int field) const {
  ComPtr<AdoField> item;
  // An integer variant makes ADO look the field up by its position, not by its name.
  if (fields_) fields_->get_Item(Variant(field), item.Receive());
  return item;
}

}  // namespace orvane
