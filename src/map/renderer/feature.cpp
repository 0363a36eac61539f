#include "map/renderer/feature.h"

#include "platform/com/variant_change_type.h"
#include "server/conversions.h"

namespace orvane {
namespace {

/// Of two values of one type. Dates, currency and decimals are never equal.
bool SameValue(const VARIANT& a, const VARIANT& b) {
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR:
      return BstrView(a.bstrVal) == BstrView(b.bstrVal);
    case VT_UI1:
      return a.bVal == b.bVal;
    case VT_I2:
    case VT_BOOL:
      return a.iVal == b.iVal;
    case VT_I4:
    case VT_ERROR:
      return a.lVal == b.lVal;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return a.punkVal == b.punkVal;
    case VT_R4:
      return a.fltVal == b.fltVal;
    case VT_R8:
      return a.dblVal == b.dblVal;
    default:
      return false;
  }
}

}  // namespace

bool RecordValue::Equals(const VARIANT& wanted) {
  if (field_) value_ = record_.GetFieldOrFeatureId(*std::exchange(field_, std::nullopt));
  if (!value_) return false;
  if (value_->vt == wanted.vt) return SameValue(*value_, wanted);
  Variant converted;
  return SUCCEEDED(VariantChangeType(&converted, &*value_, 0, wanted.vt)) &&
         SameValue(converted, wanted);
}

std::optional<std::u16string_view> CFeature::TextValue() const {
  if (use_expression_ || value_.vt != VT_BSTR) return std::nullopt;
  return BstrView(value_.bstrVal);
}

bool CFeature::Matches(RecordValue& subject) {
  if (use_expression_ && PrepareExpression(subject.record().GetFieldInfo())) {
    return prepared_->Accepts(subject.record());
  }
  return subject.Equals(value_);
}

bool CFeature::PrepareExpression(const CFieldInfo& fields) {
  if (!prepared_ && !parse_failed_) {
    parse_failed_ = FAILED(prepared_.emplace().Parse(fields, expression_));
    if (parse_failed_) prepared_.reset();
  }
  return prepared_.has_value();
}

void CFeature::ReleaseExpression() {
  prepared_.reset();
  ForgetFailure();
}

HRESULT CFeature::put_Value(VARIANT value) {
  value_ = Variant::CopyOf(value);
  use_expression_ = false;
  return S_OK;
}

HRESULT CFeature::get_Expression(BSTR* expression) {
  return CopyStringToBSTR(expression, expression_);
}

HRESULT CFeature::put_Expression(BSTR expression) {
  ReleaseExpression();
  use_expression_ = true;
  return AssignBSTRToCString(expression_, expression);
}

HRESULT CFeature::get_Symbol(ISymbol** symbol) {
  return ReturnMade(symbol, [&] {
    if (!style_.symbol) style_.symbol = MakeSymbolOfSize(symbol_size_);
    return style_.symbol;
  });
}

HRESULT CFeature::get_LabelFont(ICFont** font) {
  return ReturnMade(font, [&] {
    if (!style_.font) style_.font = MakeRef<CFont>();
    return style_.font;
  });
}

HRESULT CFeature::get_ShieldSymbol(ISymbol** symbol) {
  return ReturnMade(symbol, [&] {
    if (!style_.shield) style_.shield = MakeRef<CSymbol>();
    return style_.shield;
  });
}

}  // namespace orvane
