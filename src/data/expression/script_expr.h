#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/expression.h"
#include "data/field_info.h"

namespace orvane {

class CExprEval;
class CScriptSite;

/// An expression in VBScript syntax over the fields of a record, compiled once and evaluated for
/// record after record.
class CScriptExpr final : public CExpression {
 public:
  /// Throws `CUserException` when there is no script engine.
  CScriptExpr();
  ~CScriptExpr();

  /// `E_INVALIDARG` for an empty text, the engine's code for a syntax error, which anything but
  /// one expression is. The records that are evaluated afterwards must have these fields.
  HRESULT Parse(const CFieldInfo& fields, std::string_view text);

  /// Whether it was parsed against fields of the same names in the same places: those of a source
  /// whose files were replaced may not be.
  bool IsParsedFor(const CFieldInfo& fields) const { return HasFieldNames(fields, field_names_); }

  std::optional<bool> EvalBool(CRecord& record) override;

  /// False when the evaluation fails, and for Empty and Null.
  bool EvalString(CRecord& record, std::string& text);

 private:
  std::optional<Variant> Evaluate(CRecord& record, Variant initial_result);

  ComPtr<CExprEval> evaluator_;
  std::unique_ptr<CScriptSite> site_;
  std::vector<std::string> field_names_;  ///< Of the fields that it was parsed against.
};

}  // namespace orvane
