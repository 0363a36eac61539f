#include "platform/com/variant_change_type.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"
#include "platform/com/exact_number.h"
#include "platform/com/guard.h"
#include "platform/system/code_page.h"
#include "platform/system/out_of_range_number.h"

namespace orvane {
namespace {

constexpr int kCurrencyScale = 4;

/// Every conversion between plain values passes through a number, exact where the source is.
using Number = std::variant<ExactNumber, double>;

std::optional<Number> NumberOf(const VARIANT& value) {
  switch (value.vt) {
    case VT_EMPTY:
      return ExactNumber{0};
    case VT_BOOL:
      return ExactNumber{value.boolVal ? -1 : 0};
    case VT_I1:
      return ExactNumber{value.cVal};
    case VT_UI1:
      return ExactNumber{value.bVal};
    case VT_I2:
      return ExactNumber{value.iVal};
    case VT_UI2:
      return ExactNumber{value.uiVal};
    case VT_I4:
    case VT_INT:
      return ExactNumber{value.lVal};
    case VT_UI4:
    case VT_UINT:
      return ExactNumber{value.ulVal};
    case VT_I8:
      return ExactNumber{value.llVal};
    case VT_UI8:
      return ExactNumber{value.ullVal};
    case VT_CY:
      return ExactNumber{value.cyVal, kCurrencyScale};
    case VT_DECIMAL:
      return ExactNumber::FromDecimal(value.decVal);
    case VT_R4:
      return double{value.fltVal};
    case VT_R8:
    case VT_DATE:
      return value.dblVal;
    default:
      return std::nullopt;
  }
}

std::string FormatReal(double value, int precision) {
  if (std::isnan(value)) return "-1.#IND";
  if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
  char buffer[32];
  const auto end =
      std::to_chars(buffer, std::end(buffer), value + 0.0, std::chars_format::general, precision)
          .ptr;
  std::replace(buffer, end, 'e', 'E');
  return {buffer, end};
}

double RealOf(const Number& number) {
  const auto* exact = std::get_if<ExactNumber>(&number);
  return exact ? exact->ToDouble() : std::get<double>(number);
}

std::optional<ExactNumber> ExactOf(const Number& number) {
  if (const auto* exact = std::get_if<ExactNumber>(&number)) return *exact;
  if (!std::isfinite(RealOf(number))) return std::nullopt;
  return ExactNumber::Parse(FormatReal(RealOf(number), 15));
}

template <class T>
HRESULT StoreInteger(const Number& number, T& to, int scale = 0) {
  Int128 whole;
  if (const auto* exact = std::get_if<ExactNumber>(&number)) {
    whole = exact->DigitsAt(scale);
  } else {
    const double rounded = std::nearbyint(RealOf(number) * (scale ? std::pow(10, scale) : 1));
    if (!(std::abs(rounded) < 0x1p100)) return DISP_E_OVERFLOW;
    whole = static_cast<Int128>(rounded);
  }
  to = static_cast<T>(whole);
  return to == whole ? S_OK : DISP_E_OVERFLOW;
}

HRESULT StoreNumber(const Number& number, VARIANT& to) {
  switch (to.vt) {
    case VT_I1:
      return StoreInteger(number, to.cVal);
    case VT_UI1:
      return StoreInteger(number, to.bVal);
    case VT_I2:
      return StoreInteger(number, to.iVal);
    case VT_UI2:
      return StoreInteger(number, to.uiVal);
    case VT_I4:
    case VT_INT:
      return StoreInteger(number, to.lVal);
    case VT_UI4:
    case VT_UINT:
      return StoreInteger(number, to.ulVal);
    case VT_I8:
      return StoreInteger(number, to.llVal);
    case VT_UI8:
      return StoreInteger(number, to.ullVal);
    case VT_CY:
      return StoreInteger(number, to.cyVal, kCurrencyScale);
    case VT_BOOL:
      to.boolVal = ToVariantBool(RealOf(number) != 0);
      return S_OK;
    case VT_R4:
      if (std::abs(RealOf(number)) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
      to.fltVal = static_cast<float>(RealOf(number));
      return S_OK;
    case VT_R8:
      to.dblVal = RealOf(number);
      return S_OK;
    case VT_DATE:
      to.date = RealOf(number);
      return PartsFromDate(to.date) ? S_OK : DISP_E_OVERFLOW;
    case VT_DECIMAL: {
      const std::optional<ExactNumber> exact = ExactOf(number);
      if (exact) to.decVal = exact->ToDecimal();
      return exact ? S_OK : DISP_E_OVERFLOW;
    }
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

HRESULT ConvertNumber(const Number& number, VARTYPE type, Variant& to) {
  VARIANT plain{type};
  const HRESULT result = StoreNumber(number, plain);
  if (SUCCEEDED(result)) static_cast<VARIANT&>(to) = plain;
  return result;
}

HRESULT Outcome(std::from_chars_result parsed, std::string_view text) {
  if (parsed.ec == std::errc::invalid_argument || parsed.ptr != text.data() + text.size()) {
    return DISP_E_TYPEMISMATCH;
  }
  return parsed.ec == std::errc() ? S_OK : DISP_E_OVERFLOW;
}

/// "&H1F" or "&O17".
HRESULT ConvertRadixText(std::string_view text, VARTYPE type, Variant& to) {
  const int base = ToAsciiLower(text[1]) == 'h' ? 16 : 8;
  text.remove_prefix(2);
  ULONG bits = 0;
  const HRESULT result = Outcome(std::from_chars(text.begin(), text.end(), bits, base), text);
  if (FAILED(result)) return result;
  const bool is_short = type == VT_I2 && bits <= 0xFFFF;
  return ConvertNumber(ExactNumber{is_short ? SHORT(bits) : LONG(bits)}, type, to);
}

HRESULT ConvertDecimalText(std::string text, VARTYPE type, Variant& to) {
  if (text.starts_with(',')) return DISP_E_TYPEMISMATCH;
  std::erase(text, ',');  // It separates thousands.
  const std::size_t first = text.starts_with('+') || text.starts_with('-');
  if (!IsAsciiDigit(text[first]) && text[first] != '.') return DISP_E_TYPEMISMATCH;

  double real = 0;
  const char* begin = text.data() + text.starts_with('+');
  std::from_chars_result parsed = std::from_chars(begin, text.data() + text.size(), real);
  if (parsed.ec == std::errc::result_out_of_range) {
    real = OutOfRangeNumber({begin, parsed.ptr});
    if (real == 0) parsed.ec = std::errc();  // Too close to 0 for a double is 0, not an overflow.
  }
  const HRESULT result = Outcome(parsed, text);
  if (FAILED(result)) return result;
  if (type == VT_R8 || type == VT_R4 || type == VT_BOOL) return ConvertNumber(real, type, to);
  const std::optional<ExactNumber> exact = ExactNumber::Parse(text);
  return exact ? ConvertNumber(*exact, type, to) : DISP_E_OVERFLOW;
}

/// "True", "False", "#TRUE#" or "#FALSE#", in any case.
std::optional<bool> BooleanWord(std::string_view text) {
  if (EqualsIgnoringCase(text, "True") || EqualsIgnoringCase(text, "#TRUE#")) return true;
  if (EqualsIgnoringCase(text, "False") || EqualsIgnoringCase(text, "#FALSE#")) return false;
  return std::nullopt;
}

HRESULT ConvertText(std::u16string_view wide, VARTYPE type, Variant& to) {
  std::string text = WideToUtf8(TrimSpace(wide));
  if (type == VT_DATE) {
    const std::optional<DATE> date = ParseDate(text);
    return date ? ConvertNumber(*date, type, to) : DISP_E_TYPEMISMATCH;
  }
  if (type == VT_BOOL) {
    if (const std::optional<bool> truth = BooleanWord(text)) {
      to = Variant(*truth);
      return S_OK;
    }
  }
  if (StartsWithIgnoringCase(text, "&H") || StartsWithIgnoringCase(text, "&O")) {
    return ConvertRadixText(text, type, to);
  }
  return ConvertDecimalText(std::move(text), type, to);
}

HRESULT ConvertToText(const VARIANT& from, const Number& number, WORD flags, Variant& to) {
  std::string text;
  if (from.vt == VT_DATE) {
    const std::optional<DateParts> parts = PartsFromDate(from.date);
    if (!parts) return DISP_E_OVERFLOW;
    text = FormatDate(*parts);
  } else if (from.vt == VT_BOOL && (flags & VARIANT_ALPHABOOL)) {
    text = from.boolVal ? "True" : "False";
  } else if (const auto* real = std::get_if<double>(&number)) {
    text = FormatReal(*real, from.vt == VT_R4 ? 7 : 15);
  } else if (from.vt != VT_EMPTY) {
    text = std::get<ExactNumber>(number).ToString();
  }
  to = Variant(Utf8ToWide(text));
  return S_OK;
}

bool IsObject(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

HRESULT ConvertObject(IUnknown* object, VARTYPE type, Variant& to) {
  ComPtr<IUnknown> face =
      Query<IUnknown>(object, type == VT_DISPATCH ? IDispatch::kIid : IUnknown::kIid);
  if (object && !face) return DISP_E_TYPEMISMATCH;
  to.vt = type;
  to.punkVal = face.Detach();
  return S_OK;
}

HRESULT Convert(const VARIANT& from, WORD flags, VARTYPE type, Variant& to) {
  if (from.vt == type) return VariantCopy(&to, &from);
  if (IsObject(from.vt) && IsObject(type)) return ConvertObject(from.punkVal, type, to);
  if (type == VT_EMPTY || type == VT_NULL) {
    to.vt = type;
    return from.vt == VT_NULL ? DISP_E_TYPEMISMATCH : S_OK;
  }
  if (from.vt == VT_DISPATCH && from.pdispVal) {
    Variant value;
    DISPPARAMS none;
    const HRESULT result =
        from.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                              &none, &value, nullptr, nullptr);
    if (FAILED(result) || IsObject(value.vt)) return DISP_E_TYPEMISMATCH;
    return Convert(value, flags, type, to);
  }
  if (from.vt == VT_BSTR) return ConvertText(BstrView(from.bstrVal), type, to);
  const std::optional<Number> number = NumberOf(from);
  if (!number) return DISP_E_TYPEMISMATCH;
  if (type == VT_BSTR) return ConvertToText(from, *number, flags, to);
  if (from.vt == VT_BOOL && type == VT_UI1) {
    return ConvertNumber(from.boolVal ? 255.0 : 0.0, type, to);
  }
  return ConvertNumber(*number, type, to);
}

}  // namespace

HRESULT VariantChangeType(VARIANT* to, const VARIANT* from, WORD flags, VARTYPE type) {
  if (!to || !from) return E_INVALIDARG;
  return Guard(E_OUTOFMEMORY, [&] {
    Variant converted;
    const HRESULT result = Convert(Dereference(*from), flags, type, converted);
    if (SUCCEEDED(result)) converted.MoveTo(to);
    return result;
  });
}

}  // namespace orvane
