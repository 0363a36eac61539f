#pragma once

#include <optional>
#include <string>

#include "data/expression/script_expr.h"
#include "map/fonts/font.h"
#include "map/renderer/record_value.h"
#include "map/symbols/symbol.h"
#include "typelib/feature.h"

namespace orvane {

/// How records are drawn and labelled. In a feature's style, null and 0 leave the choice to the
/// layer.
struct FeatureStyle {
  ComPtr<CSymbol> symbol;
  ComPtr<CFont> font;
  ComPtr<CSymbol> shield;
  LabelStyle label_style{};
};

class CFeature final : public CServerObject<kFeatureClass, IFeature> {
 public:
  explicit CFeature(LONG symbol_size = 1) : symbol_size_(symbol_size) {}

  const FeatureStyle& style() const { return style_; }

  /// The text that it stands for; nothing when that is another kind of value, or an expression.
  std::optional<std::u16string_view> TextValue() const;

  /// By its expression; by its value when it has none, or one that does not parse.
  bool Matches(CRecordValue& subject);

  /// Lets an expression that did not parse try again, as the fields may have changed.
  void ForgetFailure() { parse_failed_ = false; }

  void ReleaseExpression();

  /// Releases the expression unless it was parsed against fields of these names, which the
  /// records are to have from now on.
  void FollowFields(const CFieldInfo& fields);

  HRESULT get_Value(VARIANT* value) override { return Return(value, value_); }
  HRESULT put_Value(VARIANT value) override;
  HRESULT get_Symbol(ISymbol** symbol) override;
  HRESULT get_Expression(BSTR* expression) override;
  HRESULT put_Expression(BSTR expression) override;
  HRESULT get_LabelFont(ICFont** font) override;
  HRESULT get_ShieldSymbol(ISymbol** symbol) override;
  HRESULT get_LabelStyle(LabelStyle* style) override { return Return(style, style_.label_style); }
  HRESULT put_LabelStyle(LabelStyle style) override { return Assign(style_.label_style, style); }
  HRESULT get_Tag(VARIANT* tag) override { return Return(tag, tag_); }
  HRESULT put_Tag(VARIANT tag) override { return Assign(tag_, Variant::CopyOf(tag)); }

 private:
  bool PrepareExpression(const CFieldInfo& fields);

  FeatureStyle style_;  ///< Its objects are made when a script first asks for them.
  LONG symbol_size_;
  Variant value_;
  Variant tag_;
  std::string expression_;
  bool use_expression_ = false;
  bool parse_failed_ = false;
  std::optional<CScriptExpr> prepared_;
};

}  // namespace orvane
