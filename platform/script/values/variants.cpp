#include "platform/script/values/variants.h"

#include "platform/com/variant_change_type.h"
#include "platform/script/script_error.h"
#include "platform/script/values/array.h"
#include "platform/system/saturate.h"

namespace orvane::script {
namespace {

Variant ToVariant(const Value& value, int depth) {
  if (!value.Is(Type::kArray)) {
    Variant copy;
    const VARIANT borrowed = Borrow(value);
    if (FAILED(VariantCopy(&copy, &borrowed))) Raise(Fault::kOutOfMemory);
    return copy;
  }
  Array& array = value.array();
  if (array.holds_bytes()) return Variant::Bytes(array.bytes());
  if (!array.HasOneDimension()) Raise(Fault::kTypeMismatch);  // A `SAFEARRAY` has one here.
  Variant result;
  result.parray = SafeArrayCreateVector(VT_VARIANT, 0, array.size());
  if (!result.parray) Raise(Fault::kOutOfMemory);
  result.vt = VarTypeOf(value);
  VARIANT* next = SafeArrayElements<VARIANT>(result.parray).data();
  for (const Value& element : array.values()) *next++ = ToVariant(element, Deeper(depth)).Detach();
  return result;
}

Value CopyOf(const VARIANT& variant, int depth);

Value CopyOfArray(const VARIANT& variant, int depth) {
  const SAFEARRAY* array = variant.parray;
  if (!array) return Value::Of(MakeRef<Array>(Array::Sizing::kNotYet, std::span<std::size_t>()));
  const LONG lower_bound = array->rgsabound[0].lLbound;
  if (const auto bytes = VariantBytes(variant)) {
    return Value::Of(MakeRef<Array>(*bytes, lower_bound));
  }
  if (variant.vt != (VT_ARRAY | VT_VARIANT) || array->cDims != 1) Raise(Fault::kUnsupportedType);
  std::vector<Value> values;
  for (const VARIANT& element : SafeArrayElements<VARIANT>(array)) {
    values.push_back(CopyOf(element, Deeper(depth)));
  }
  return Value::Of(MakeRef<Array>(std::move(values), lower_bound));
}

Value CopyOfForeignNumber(const VARIANT& variant) {
  Variant number;
  if (FAILED(VariantChangeType(&number, &variant, 0, VT_R8))) Raise(Fault::kUnsupportedType);
  const LONG whole = Saturate(number.dblVal);
  return whole == number.dblVal ? Value::Long(whole) : Value::Double(number.dblVal);
}

Value CopyOf(const VARIANT& variant, int depth) {
  switch (variant.vt) {
    case VT_EMPTY:
      return {};
    case VT_NULL:
      return Value::Null();
    case VT_BOOL:
      return Value::Boolean(variant.boolVal);
    case VT_UI1:
      return Value::Whole(Type::kByte, variant.bVal);
    case VT_I2:
      return Value::Integer(variant.iVal);
    case VT_I4:
      return Value::Long(variant.lVal);
    case VT_R4:
      return Value::Real(Type::kSingle, variant.fltVal);
    case VT_R8:
      return Value::Double(variant.dblVal);
    case VT_CY:
      return Value::Whole(Type::kCurrency, variant.cyVal);
    case VT_DECIMAL:
      return Value::Decimal(variant.decVal);
    case VT_DATE:
      return Value::Date(variant.date);
    case VT_BSTR:
      return Value::String(BstrView(variant.bstrVal));
    case VT_ERROR:
      return Value::Whole(Type::kError, variant.scode);
    case VT_DISPATCH:
      return Value::Object(variant.pdispVal);
    case VT_UNKNOWN: {
      ComPtr<IDispatch> object = Query<IDispatch>(variant.punkVal);
      if (variant.punkVal && !object) Raise(Fault::kNoAutomation);
      return Value::Object(std::move(object));
    }
    default:
      if (variant.vt & VT_BYREF) return CopyOf(Dereference(variant), depth);
      return variant.vt & VT_ARRAY ? CopyOfArray(variant, depth) : CopyOfForeignNumber(variant);
  }
}

}  // namespace

VARTYPE VarTypeOf(const Value& value) {
  static constexpr VARTYPE kByType[] = {VT_EMPTY, VT_BOOL, VT_UI1,      VT_I2,      VT_I4,
                                        VT_R4,    VT_R8,   VT_CY,       VT_DECIMAL, VT_DATE,
                                        VT_BSTR,  VT_NULL, VT_DISPATCH, VT_ARRAY,   VT_ERROR};
  if (value.Is(Type::kArray)) return VT_ARRAY | (value.array().holds_bytes() ? VT_UI1 : VT_VARIANT);
  return kByType[static_cast<int>(value.type())];
}

VARIANT Borrow(const Value& value) {
  VARIANT variant{VarTypeOf(value)};
  switch (value.type()) {
    case Type::kSingle:
      variant.fltVal = static_cast<float>(value.real());
      break;
    case Type::kDouble:
    case Type::kDate:
      variant.dblVal = value.real();
      break;
    case Type::kDecimal:
      variant.decVal = value.decimal();
      break;
    case Type::kString:
      variant.bstrVal = value.bstr();
      break;
    case Type::kObject:
      variant.pdispVal = value.object();
      break;
    default:
      variant.llVal = value.whole();  // The narrower members are its low bytes.
  }
  return variant;
}

Variant ToVariant(const Value& value) { return ToVariant(value, 0); }

Value FromVariant(Variant&& variant) {
  if (variant.vt != VT_BSTR) return CopyOf(variant, 0);
  Bstr text;
  *text.Receive() = variant.Detach().bstrVal;
  return Value::String(std::move(text));
}

}  // namespace orvane::script
