#pragma once

#include <string_view>
#include <utility>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

namespace orvane::script {

class Array;

/// The subtypes. The numbers among them stand in order of width.
enum class Type : BYTE {
  kEmpty,
  kBoolean,
  kByte,
  kInteger,
  kLong,
  kSingle,
  kDouble,
  kCurrency,
  kDecimal,  ///< Only objects give one. It keeps every digit until it is calculated with.
  kDate,
  kString,
  kNull,
  kObject,
  kArray,
  kError,
  kVariableReference,
  kElementReference,
};

inline constexpr std::size_t kLongestString = 1 << 24;
inline constexpr int kCurrencyPlaces = 4;

/// Raises "Out of string space" for a length that no string may have.
void CheckStringLength(std::size_t length);

/// What a script computes with. A copy allocates nothing: strings, arrays and objects are shared
/// and counted. A string is a `BSTR`, so it passes to and from objects as it is.
class Value {
 public:
  Value() = default;

  static Value Null() { return {Type::kNull, {}}; }
  static Value Boolean(bool value) { return Whole(Type::kBoolean, value ? -1 : 0); }
  static Value Integer(SHORT value) { return Whole(Type::kInteger, value); }
  static Value Long(LONG value) { return Whole(Type::kLong, value); }
  static Value Double(double value) { return Real(Type::kDouble, value); }
  static Value Date(DATE value) { return Real(Type::kDate, value); }
  static Value Missing() { return Whole(Type::kError, DISP_E_PARAMNOTFOUND); }

  /// A Boolean, Byte, Integer, Long, Currency (in its units) or Error, within its range.
  static Value Whole(Type type, std::int64_t value) { return {type, {.whole = value}}; }
  /// A Single, Double or Date, within its range.
  static Value Real(Type type, double value) { return {type, {.real = value}}; }

  static Value Decimal(const DECIMAL& number);

  static Value String(std::u16string_view first, std::u16string_view second = {});
  static Value String(Bstr text);
  static Value Object(ComPtr<IDispatch> object);
  static Value Of(ComPtr<Array> array);

  /// An object that outlives every value, so that copies need not count.
  static Value LastingObject(IDispatch* object) { return {Type::kObject, {.object = object}}; }

  /// An argument passed by reference.
  static Value ReferenceTo(Value& variable) {
    return {Type::kVariableReference, {.variable = &variable}};
  }
  static Value ReferenceTo(Array& array, std::size_t index);

  Value(const Value& other) : head_(other.head_), data_(other.data_) {
    if (head_.is_counted) Retain();
  }
  Value(Value&& other) noexcept
      : head_(std::exchange(other.head_, {})), data_(std::exchange(other.data_, {})) {}
  Value& operator=(Value other) noexcept {
    std::swap(head_, other.head_);
    std::swap(data_, other.data_);
    return *this;
  }
  ~Value() {
    if (head_.is_counted) Drop();
  }

  Type type() const { return head_.type; }
  bool Is(Type type) const { return head_.type == type; }
  /// Empty, Boolean, Byte, Integer or Long.
  bool IsWhole() const { return type() <= Type::kLong; }
  bool IsMissing() const { return Is(Type::kError) && whole() == DISP_E_PARAMNOTFOUND; }
  bool IsReference() const { return type() >= Type::kVariableReference; }
  bool IsLastingObject() const { return Is(Type::kObject) && !head_.is_counted; }

  std::int64_t whole() const { return data_.whole; }
  double real() const { return data_.real; }
  DECIMAL decimal() const;
  BSTR bstr() const { return data_.text; }
  std::u16string_view text() const { return BstrView(data_.text); }
  IDispatch* object() const { return data_.object; }  ///< Null for Nothing.
  Array& array() const { return *data_.array; }

  /// What a reference refers to; any other value itself.
  Value& Target() {
    if (!IsReference()) return *this;
    return Is(Type::kVariableReference) ? *data_.variable : Element();
  }

 private:
  struct alignas(8) Head {
    Type type = Type::kEmpty;
    bool is_counted = false;
    BYTE scale = 0, sign = 0;  ///< Of a Decimal.
    UINT extra = 0;            ///< A Decimal's high word, or the index of an element.
  };
  union Data {
    std::int64_t whole;
    double real;
    BSTR text;
    IDispatch* object;
    Array* array;
    Value* variable;
  };

  Value(Type type, Data data, bool is_counted = false) : head_{type, is_counted}, data_(data) {}

  void Retain() const;
  void Drop() const;
  Value& Element() const;

  Head head_;
  Data data_{};
};

}  // namespace orvane::script
