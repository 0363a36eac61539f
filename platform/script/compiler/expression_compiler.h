#pragma once

#include "platform/script/compiler/draft.h"
#include "platform/script/compiler/token_reader.h"

namespace orvane::script {

/// Compiles expressions, assignments and calls in one pass, by precedence climbing. No tree is
/// built, and operators of one rank are taken in a loop, so a chain of any length needs no stack.
class ExpressionCompiler {
 public:
  /// How an expression is written, where that changes its meaning.
  enum class Form { kLiteral, kPath, kOther };

  ExpressionCompiler(TokenReader& tokens, Draft& draft) : tokens_(tokens), draft_(draft) {}

  Form Expression() { return Expression(0); }

  /// An expression that gives a reference when it is just a variable or an element.
  void Argument();

  /// A statement that begins with a name or a dot.
  void AssignmentOrCall();
  /// What follows `Set`.
  void SetAssignment();
  /// What follows `Call`.
  void ExplicitCall();

 private:
  Form Expression(int lowest_rank);
  Form Operand();
  Form ParenthesizedOperand();
  Form Parenthesized();
  Instruction AppliedArguments();
  Form Signed();

  /// A path is a name and the members and arguments that follow it: `map.Layers(0).Name`. Its last
  /// step is returned instead of being emitted, since what follows tells how that is used.
  Instruction Path(bool begins_statement);
  Instruction FirstStep();
  Instruction MemberStep(std::u16string_view owner_name);
  bool ContinuesWithDot(bool begins_statement) const;
  bool ContinuesWithParentheses() const;
  std::size_t DistanceToClose() const;

  void ArgumentsInParentheses(Instruction& step);
  void Arguments(Instruction& step);
  void ArgumentsOfCall(Instruction& step);
  void Assign(Instruction step, Access access);

  TokenReader& tokens_;
  Draft& draft_;
};

}  // namespace orvane::script
