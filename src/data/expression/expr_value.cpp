/*
 * Gives a record's text from a script expression, compiled on first use. A new field, a new
 * expression or a changed field list drops the compiled script.
 */
#include "data/expression/expr_value.h"

#include <utility>

#include "platform/com/guard.h"

namespace orvane {

void CExprValue::SetField(std::string name) {
  field_ = std::move(name);
  is_expression_ = false;
  Reset();
}

void CExprValue::SetExpression(std::string text) {
  expression_ = std::move(text);
  is_expression_ = true;
  Reset();
}

bool CExprValue::Evaluate(CRecord& record, std::string& text) {
  // A failed compilation is not remembered, so the next call tries again. For a plain field this
  // stays false.
  if (is_expression_ && !is_compiled_) is_compiled_ = Compile(record.GetFieldInfo());
  return is_compiled_ && script_->EvalString(record, text);
}

void CExprValue::Reset() {
  script_.reset();
  is_compiled_ = false;
}

void CExprValue::FollowFields(const CFieldInfo& fields) {
  // The next `Evaluate` compiles against the new fields.
  if (is_compiled_ && !script_->IsParsedFor(fields)) Reset();
}

bool CExprValue::Compile(const CFieldInfo& fields) {
  return TryOr(false, [&] {
    if (!script_) script_.emplace();
    return SUCCEEDED(script_->Parse(fields, expression_));
  });
}

}  // namespace orvane
