/*
 * Finds built-in functions and constants by name in any letter case, and runs each function behind
 * one common set of checks. A lookup walks the tables in a fixed order and takes the first match,
 * or gives nothing. `Builtin::Call` then checks the number of arguments and changes them in place,
 * so that the function gets them ready to convert.
 */
#include "platform/script/functions/builtin.h"

#include "platform/system/ascii.h"

namespace orvane::script {
namespace {

using namespace std::string_view_literals;

template <class T>
using Constant = std::pair<std::u16string_view, T>;

// `vbNullChar` is written with `sv` to keep its length of 1; a plain literal would be measured up
// to its first null character and come out empty.
constexpr Constant<std::u16string_view> kStrings[] = {
    {u"vbCr", u"\r"},        {u"vbLf", u"\n"},         {u"vbCrLf", u"\r\n"},
    {u"vbNewLine", u"\r\n"}, {u"vbTab", u"\t"},        {u"vbVerticalTab", u"\v"},
    {u"vbFormFeed", u"\f"},  {u"vbNullChar", u"\0"sv}, {u"vbNullString", u""},
};

// The table a constant stands in decides its type, so these are Longs even where the number is
// small. `RGB` puts red in the lowest byte: `vbRed` is 255 and `vbBlue` is 16711680.
// `vbObjectError` has its top bit set and comes out negative, as -2147221504.
constexpr Constant<LONG> kLongs[] = {
    {u"vbBlack", RGB(0, 0, 0)},           {u"vbRed", RGB(255, 0, 0)},
    {u"vbGreen", RGB(0, 255, 0)},         {u"vbYellow", RGB(255, 255, 0)},
    {u"vbBlue", RGB(0, 0, 255)},          {u"vbMagenta", RGB(255, 0, 255)},
    {u"vbCyan", RGB(0, 255, 255)},        {u"vbWhite", RGB(255, 255, 255)},
    {u"vbObjectError", LONG(0x80040000)}, {u"vbMsgBoxSetForeground", 0x10000},
    {u"vbMsgBoxRight", 0x80000},          {u"vbMsgBoxRtlReading", 0x100000},
};

// What the built-in functions take and give.
constexpr Constant<SHORT> kIntegers[] = {
    {u"vbTrue", -1},
    {u"vbFalse", 0},
    {u"vbUseDefault", -2},
    {u"vbBinaryCompare", 0},
    {u"vbTextCompare", 1},
    {u"vbEmpty", VT_EMPTY},
    {u"vbNull", VT_NULL},
    {u"vbInteger", VT_I2},
    {u"vbLong", VT_I4},
    {u"vbSingle", VT_R4},
    {u"vbDouble", VT_R8},
    {u"vbCurrency", VT_CY},
    {u"vbDecimal", VT_DECIMAL},
    {u"vbDate", VT_DATE},
    {u"vbString", VT_BSTR},
    {u"vbObject", VT_DISPATCH},
    {u"vbError", VT_ERROR},
    {u"vbBoolean", VT_BOOL},
    {u"vbVariant", VT_VARIANT},
    {u"vbByte", VT_UI1},
    {u"vbArray", VT_ARRAY},
    {u"vbSunday", 1},
    {u"vbMonday", 2},
    {u"vbTuesday", 3},
    {u"vbWednesday", 4},
    {u"vbThursday", 5},
    {u"vbFriday", 6},
    {u"vbSaturday", 7},
    {u"vbUseSystem", 0},
    {u"vbUseSystemDayOfWeek", 0},
    {u"vbFirstJan1", 1},
    {u"vbFirstFourDays", 2},
    {u"vbFirstFullWeek", 3},
    {u"vbDatabaseCompare", 2},
    {u"vbDataObject", VT_UNKNOWN},
    {u"vbGeneralDate", 0},
    {u"vbLongDate", 1},
    {u"vbShortDate", 2},
    {u"vbLongTime", 3},
    {u"vbShortTime", 4},
    // What a message box would take and give, for scripts written for a desktop.
    {u"vbOKOnly", 0},
    {u"vbOKCancel", 1},
    {u"vbAbortRetryIgnore", 2},
    {u"vbYesNoCancel", 3},
    {u"vbYesNo", 4},
    {u"vbRetryCancel", 5},
    {u"vbCritical", 16},
    {u"vbQuestion", 32},
    {u"vbExclamation", 48},
    {u"vbInformation", 64},
    {u"vbDefaultButton1", 0},
    {u"vbDefaultButton2", 256},
    {u"vbDefaultButton3", 512},
    {u"vbDefaultButton4", 768},
    {u"vbApplicationModal", 0},
    {u"vbSystemModal", 4096},
    {u"vbMsgBoxHelpButton", 16384},
    {u"vbOK", 1},
    {u"vbCancel", 2},
    {u"vbAbort", 3},
    {u"vbRetry", 4},
    {u"vbIgnore", 5},
    {u"vbYes", 6},
    {u"vbNo", 7},
};

template <class T, std::size_t kCount>
const T* Find(const Constant<T> (&constants)[kCount], std::u16string_view name) {
  for (const auto& [candidate, value] : constants) {
    if (EqualsIgnoringCase(candidate, name)) return &value;
  }
  return nullptr;
}

}  // namespace

Value Builtin::Call(Arguments arguments) const {
  if (arguments.size() < fewest || arguments.size() > most) Raise(Fault::kWrongArgumentCount);
  for (std::size_t i = 0; i < arguments.size() && treatment != kAsTheyAre; ++i) {
    Value& argument = arguments[i];
    // An omitted argument has a place in the list and passes the count above, so a required one
    // has to be caught here. Optional ones are left for the function to ask about with `Has`.
    if (i < fewest && argument.IsMissing()) Raise(Fault::kArgumentNotOptional);
    ResolveObject(argument);
  }
  // A function with this treatment must require at least one argument, since the first is read
  // without looking at the count. The call below is made for the errors it may raise, and its
  // result is dropped.
  if (treatment == kNullGivesNull && arguments[0].Is(Type::kNull)) {
    arguments[0] = Value();
    function(arguments);
    return Value::Null();
  }
  return function(arguments);
}

const Builtin* FindBuiltin(std::u16string_view name) {
  for (const auto family : {StringFunctions, ConversionFunctions, MathFunctions, TypeFunctions,
                            ArrayFunctions, DateFunctions}) {
    for (const Builtin& builtin : family()) {
      if (EqualsIgnoringCase(builtin.name, name)) return &builtin;
    }
  }
  return nullptr;
}

std::optional<Value> FindBuiltinConstant(std::u16string_view name) {
  // Each table gives its own type of value, so `vbTrue` is the Integer -1 and not a Boolean.
  if (const auto* text = Find(kStrings, name)) return Value::String(*text);
  if (const auto* number = Find(kLongs, name)) return Value::Long(*number);
  if (const auto* number = Find(kIntegers, name)) return Value::Integer(*number);
  return std::nullopt;
}

}  // namespace orvane::script
