#include "data/expression/script_expr.h"

#include <utility>

#include "data/expression/expr_eval.h"
#include "data/expression/rewrite_expression.h"
#include "data/expression/script_site.h"
#include "platform/com/variant_change_type.h"
#include "server/conversions.h"

namespace orvane {
namespace {

/// `Option Explicit` makes a misspelt field an error, not an empty value that equals 0 and "".
std::string WrapInScript(const std::string& assignment) {
  return "Option Explicit\nSub Expr\n" + assignment +
         "\nEnd Sub\nfunction IIF(cond, val1, val2) if cond then IIF = val1 else IIF = val2 end if "
         "end function";
}

}  // namespace

CScriptExpr::CScriptExpr()
    : evaluator_(MakeRef<CExprEval>()), site_(std::make_unique<CScriptSite>(u"f", evaluator_)) {}

CScriptExpr::~CScriptExpr() = default;

HRESULT CScriptExpr::Parse(const CFieldInfo& fields, std::string_view text) {
  if (text.empty()) return E_INVALIDARG;
  return Guard(E_FAIL, [&] {
    field_names_ = GetFieldNames(fields);
    const std::string assignment = "f.Result=" + RewriteExpression(fields, text);
    // The text may be a visitor's, so it must bring no statements of its own. An assignment with
    // nothing after it also reads as one expression: a comparison.
    const HRESULT checked = site_->ParseScriptText(assignment, SCRIPTTEXT_CHECKEXPRESSION);
    return FAILED(checked) ? checked : site_->ParseScriptText(WrapInScript(assignment));
  });
}

std::optional<bool> CScriptExpr::EvalBool(CRecord& record) {
  const std::optional<Variant> result = Evaluate(record, Variant(false));
  if (!result || result->vt != VT_BOOL) return std::nullopt;
  return result->boolVal != VARIANT_FALSE;
}

bool CScriptExpr::EvalString(CRecord& record, std::string& text) {
  std::optional<Variant> result = Evaluate(record, Variant());
  if (!result || result->vt == VT_EMPTY || result->vt == VT_NULL) return false;
  if (result->vt != VT_BSTR && FAILED(VariantChangeType(&*result, &*result, 0, VT_BSTR))) {
    return false;
  }
  return result->bstrVal && SUCCEEDED(AssignBSTRToCString(text, result->bstrVal));
}

std::optional<Variant> CScriptExpr::Evaluate(CRecord& record, Variant initial_result) {
  evaluator_->ExchangeResult(std::move(initial_result));
  evaluator_->SetRecord(&record);
  const HRESULT outcome = site_->RunProcedure(u"Expr");
  evaluator_->SetRecord(nullptr);
  Variant result = evaluator_->ExchangeResult(Variant());
  return SUCCEEDED(outcome) ? std::optional(std::move(result)) : std::nullopt;
}

}  // namespace orvane
