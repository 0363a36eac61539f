/*
 * Decides whether a record belongs to one class of a renderer, by expression or by value, and
 * holds the look of that class. Whichever of `put_Value` and `put_Expression` ran last picks the
 * test. An expression is parsed at the first `Matches` that needs it and kept until it is
 * released.
 */
#include "map/renderer/feature.h"

#include "server/conversions.h"

namespace orvane {

std::optional<std::u16string_view> CFeature::TextValue() const {
  if (use_expression_ || value_.vt != VT_BSTR) return std::nullopt;
  return BstrView(value_.bstrVal);
}

bool CFeature::Matches(CRecordValue& subject) {
  if (use_expression_ && PrepareExpression(subject.record().GetFieldInfo())) {
    return prepared_->Accepts(subject.record());
  }
  return subject.Equals(value_);
}

bool CFeature::PrepareExpression(const CFieldInfo& fields) {
  if (!prepared_ && !parse_failed_) {
    // A failure is remembered, so that a bad expression is not parsed again for each record.
    // `emplace` makes the object before parsing, hence the reset below: without it `has_value`
    // would report success.
    parse_failed_ = FAILED(prepared_.emplace().Parse(fields, expression_));
    if (parse_failed_) prepared_.reset();
  }
  return prepared_.has_value();
}

void CFeature::ReleaseExpression() {
  prepared_.reset();
  ForgetFailure();
}

void CFeature::FollowFields(const CFieldInfo& fields) {
  if (prepared_ && !prepared_->IsParsedFor(fields)) ReleaseExpression();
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
  // Otherwise `Matches` would go on using the parsed form of the old text.
  ReleaseExpression();
  use_expression_ = true;
  return AssignBSTRToCString(expression_, expression);
}

HRESULT CFeature::get_Symbol(ISymbol** symbol) {
  return ReturnMade(symbol, [&] {
    // Merely reading the property makes the symbol, after which the style no longer leaves this
    // choice to the layer.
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
