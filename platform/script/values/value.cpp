#include "platform/script/values/value.h"

#include <algorithm>

#include "platform/script/script_error.h"
#include "platform/script/values/array.h"

namespace orvane::script {

void CheckStringLength(std::size_t length) {
  if (length > kLongestString) Raise(Fault::kOutOfStringSpace);
}

Value Value::String(std::u16string_view first, std::u16string_view second) {
  CheckStringLength(first.size() + second.size());
  Bstr text;
  *text.Receive() = SysAllocStringLen(nullptr, first.size() + second.size());
  if (!text.get()) Raise(Fault::kOutOfStringSpace);
  std::ranges::copy(second, std::ranges::copy(first, text.get()).out);
  return String(std::move(text));
}

Value Value::String(Bstr text) {
  if (!text.get()) text = Bstr(u"");
  SysStringSpareWord(text.get()) = 1;
  return {Type::kString, {.text = text.Detach()}, true};
}

Value Value::Decimal(const DECIMAL& number) {
  Value value = Whole(Type::kDecimal, static_cast<std::int64_t>(number.Lo64));
  value.head_.scale = number.scale;
  value.head_.sign = number.sign;
  value.head_.extra = number.Hi32;
  return value;
}

DECIMAL Value::decimal() const {
  return {0, head_.scale, head_.sign, head_.extra, static_cast<std::uint64_t>(data_.whole)};
}

Value Value::Object(ComPtr<IDispatch> object) {
  const bool is_counted(object);
  return {Type::kObject, {.object = object.Detach()}, is_counted};
}

Value Value::Of(ComPtr<Array> array) { return {Type::kArray, {.array = array.Detach()}, true}; }

Value Value::ReferenceTo(Array& array, std::size_t index) {
  Value reference = Of(&array);
  reference.head_.type = Type::kElementReference;
  reference.head_.extra = static_cast<UINT>(index);
  return reference;
}

void Value::Retain() const {
  if (Is(Type::kString)) {
    ++SysStringSpareWord(data_.text);
  } else if (Is(Type::kObject)) {
    data_.object->AddRef();
  } else {
    data_.array->AddRef();
  }
}

void Value::Drop() const {
  if (Is(Type::kString)) {
    if (--SysStringSpareWord(data_.text) == 0) SysFreeString(data_.text);
  } else if (Is(Type::kObject)) {
    data_.object->Release();
  } else {
    data_.array->Release();
  }
}

Value& Value::Element() const { return data_.array->values()[head_.extra]; }

}  // namespace orvane::script
