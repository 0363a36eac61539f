/*
 * Implements the script functions that ask for a value's type. Most of them look at an argument
 * through `Examined`, which tries to replace an object by its default value; IsObject and TypeName
 * take the argument as it is. Some tests and the table of names rely on the numeric order of
 * `Type`.
 */
#include "platform/com/type_info.h"
#include "platform/script/functions/builtin.h"
#include "platform/script/values/array.h"
#include "platform/script/values/variants.h"

namespace orvane::script {
namespace {

/// What the tests of a type look at: an object's default value, or the object when it has none.
const Value& Examined(Arguments args) {
  // The argument is resolved in place, so the reference returned below shows the outcome.
  Attempt([&] { ResolveObject(args[0]); });
  return args[0];
}

template <Type kType>
Value IsOfType(Arguments args) {
  return Value::Boolean(Examined(args).Is(kType));
}

// Resolving first would hide an object behind its default value.
Value IsObject(Arguments args) { return Value::Boolean(args[0].Is(Type::kObject)); }

Value IsNumeric(Arguments args) {
  const Value& value = Examined(args);
  // The types up to Decimal include Empty and Boolean, so both count as numeric, while a Date
  // comes later and doesn't. A string counts if it converts to a Double.
  return Value::Boolean(value.type() <= Type::kDecimal ||
                        (value.Is(Type::kString) && TryConvert(value, VT_R8)));
}

Value IsDate(Arguments args) {
  const Value& value = Examined(args);
  return Value::Boolean(value.Is(Type::kDate) ||
                        (value.Is(Type::kString) && TryConvert(value, VT_DATE)));
}

Value VarType(Arguments args) { return Value::Integer(VarTypeOf(Examined(args))); }

Value NameOfObject(IDispatch* object) {
  if (!object) return Value::String(u"Nothing");
  ComPtr<ITypeInfo> info;
  object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Receive());
  // The result of the call isn't looked at: an object without type information leaves `info` null
  // and gets the general name.
  return Value::String(info ? info->GetName() : u"Object");
}

Value TypeName(Arguments args) {
  // The names stand in the order of `Type`, whose value is the index, so a new type needs its name
  // at the same place.
  constexpr std::u16string_view kByType[] = {u"Empty",   u"Boolean",   u"Byte",   u"Integer",
                                             u"Long",    u"Single",    u"Double", u"Currency",
                                             u"Decimal", u"Date",      u"String", u"Null",
                                             u"Object",  u"Variant()", u"Error"};
  const Value& value = args[0];
  if (value.Is(Type::kObject)) return NameOfObject(value.object());
  // Must come before the lookup, which knows arrays only as "Variant()".
  if (value.Is(Type::kArray) && value.array().holds_bytes()) return Value::String(u"Byte()");
  return Value::String(kByType[static_cast<int>(value.type())]);
}

constexpr Builtin kFunctions[] = {
    {u"IsArray", 1, 1, IsOfType<Type::kArray>, Builtin::kAsTheyAre},
    {u"IsEmpty", 1, 1, IsOfType<Type::kEmpty>, Builtin::kAsTheyAre},
    {u"IsNull", 1, 1, IsOfType<Type::kNull>, Builtin::kAsTheyAre},
    {u"IsObject", 1, 1, IsObject, Builtin::kAsTheyAre},
    {u"IsNumeric", 1, 1, IsNumeric, Builtin::kAsTheyAre},
    {u"IsDate", 1, 1, IsDate, Builtin::kAsTheyAre},
    {u"VarType", 1, 1, VarType, Builtin::kAsTheyAre},
    {u"TypeName", 1, 1, TypeName, Builtin::kAsTheyAre},
};

}  // namespace

std::span<const Builtin> TypeFunctions() { return kFunctions; }

}  // namespace orvane::script
