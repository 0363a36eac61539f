#pragma once

#include <optional>
#include <string>

#include "data/expression/script_expr.h"

namespace orvane {

/// A text for each record, such as its label: a field or an expression, whichever was set last.
class CExprValue {
 public:
  void SetField(std::string name);
  void SetExpression(std::string text);

  const std::string& field() const { return field_; }
  const std::string& expression() const { return expression_; }
  bool is_expression() const { return is_expression_; }

  /// The text of the expression, which is compiled against the first record's fields. False for a
  /// field, which the caller reads from the record itself.
  bool Evaluate(CRecord& record, std::string& text);

  /// Drops the compiled expression, so that the next evaluation compiles anew.
  void Reset();

  /// Resets it unless it was compiled against fields of these names, which the records are to
  /// have from now on.
  void FollowFields(const CFieldInfo& fields);

 private:
  bool Compile(const CFieldInfo& fields);

  std::string field_;
  std::string expression_;
  bool is_expression_ = false;
  bool is_compiled_ = false;
  std::optional<CScriptExpr> script_;
};

}  // namespace orvane
