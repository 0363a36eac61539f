/*
 * Compiles tokens straight into a `Draft`, with an operand's code ahead of the instruction that
 * uses it. `Expression` and `Operand` call each other for nested parts and pass a `Form` back up,
 * which tells whether the source was a bare literal, a path or something else. A path's last step
 * is held back, so that the statement methods can make it a read, a store or a call once they have
 * seen what follows.
 */
#include "platform/script/compiler/expression_compiler.h"

namespace orvane::script {
namespace {

using enum TokenKind;
using Form = ExpressionCompiler::Form;

// From the operators that bind least to those that bind most. Signs bind more still.
enum Rank {
  kImplication,
  kEquivalence,
  kExclusion,
  kDisjunction,
  kConjunction,
  kComparison,
  kConcatenation,
  kSum,
  kRemainder,
  kQuotient,
  kProduct,
  kExponentiation,
};

// What is not listed is a comparison, `Is` included, so all of these share one rank.
Rank RankOf(Operator op) {
  switch (op) {
    case Operator::kImp:
      return kImplication;
    case Operator::kEqv:
      return kEquivalence;
    case Operator::kXor:
      return kExclusion;
    case Operator::kOr:
      return kDisjunction;
    case Operator::kAnd:
      return kConjunction;
    case Operator::kConcatenate:
      return kConcatenation;
    case Operator::kAdd:
    case Operator::kSubtract:
      return kSum;
    case Operator::kModulo:
      return kRemainder;
    case Operator::kIntegerDivide:
      return kQuotient;
    case Operator::kMultiply:
    case Operator::kDivide:
      return kProduct;
    case Operator::kPower:
      return kExponentiation;
    default:
      return kComparison;
  }
}

}  // namespace

Form ExpressionCompiler::Expression(int lowest_rank) {
  Form form = Operand();
  while (tokens_.At(kOperator) && RankOf(tokens_.Peek().op) >= lowest_rank) {
    const Operator op = tokens_.Take().op;
    // A higher rank for the right side makes equal ranks group to the left: in `8 - 3 - 2` it
    // stops before the second minus, which the loop then takes, giving (8 - 3) - 2 = 3.
    const Form right = Expression(RankOf(op) + 1);
    draft_.EmitBinary(op, {form == Form::kLiteral, right == Form::kLiteral});
    form = Form::kOther;
  }
  return form;
}

Form ExpressionCompiler::Operand() {
  const auto level = tokens_.Nest();
  if (tokens_.At(kLiteral)) {
    draft_.EmitConstant(tokens_.Take().literal);
    return Form::kLiteral;
  }
  if (tokens_.At(kName) || tokens_.At(kDot)) {
    // The path's last step becomes the last instruction here, and `Argument` counts on that.
    draft_.Emit(Path(false));
    return Form::kPath;
  }
  if (tokens_.Accept(kNot)) {
    // `Not a = b` negates the whole comparison, while in `Not a And b` only `a` is negated, since
    // `And` ranks below.
    Expression(kComparison);
    draft_.Emit(Op::kNot);
    return Form::kOther;
  }
  if (tokens_.At(kOpen)) return ParenthesizedOperand();
  return Signed();
}

// Kept out of `Operand`, whose frame every level of nesting takes.
[[gnu::noinline]] Form ExpressionCompiler::ParenthesizedOperand() {
  const Form form = Parenthesized();
  // `(a)` is no longer a path, so `Argument` leaves it a value; `(5)` is still a literal.
  if (!tokens_.At(kOpen)) return form == Form::kLiteral ? form : Form::kOther;
  draft_.Emit(AppliedArguments());
  return Form::kOther;
}

ExpressionCompiler::Form ExpressionCompiler::Parenthesized() {
  tokens_.Take();
  const Form form = Expression();
  tokens_.Expect(kClose, Fault::kExpectedClose);
  return form;
}

/// `(f)(1)(2)`: the value of what has been compiled, indexed or called with each list in turn. The
/// last step is returned.
Instruction ExpressionCompiler::AppliedArguments() {
  Instruction step{.op = Op::kApply};
  ArgumentsInParentheses(step);
  while (tokens_.At(kOpen)) {
    draft_.Emit(step);
    step = {.op = Op::kApply};
    ArgumentsInParentheses(step);
  }
  return step;
}

Form ExpressionCompiler::Signed() {
  const bool is_minus = tokens_.Accept(Operator::kSubtract);
  if (!is_minus) tokens_.Expect(Operator::kAdd, Fault::kExpectedExpression);
  // An operand and not an expression, so a sign binds more than `^`: `-2 ^ 2` is (-2) ^ 2 = 4.
  const Form form = Operand();
  if (is_minus) draft_.Emit(Op::kNegate);
  return form == Form::kLiteral ? form : Form::kOther;
}

void ExpressionCompiler::Argument() {
  if (Expression() == Form::kPath) draft_.Last().access = Access::kReference;
}

Instruction ExpressionCompiler::Path(bool begins_statement) {
  Instruction step = FirstStep();
  while (true) {
    if (ContinuesWithDot(begins_statement)) {
      draft_.Emit(step);
      step = MemberStep(step.name);
    } else if (tokens_.At(kOpen) && (!begins_statement || ContinuesWithParentheses())) {
      // A step holds one list only. For `a(1)(2)` the step with `1` is emitted and `2` goes to a
      // new step, applied to its result.
      if (step.has_arguments) {
        draft_.Emit(step);
        step = {.op = Op::kApply, .name = step.name};
      }
      ArgumentsInParentheses(step);
    } else {
      return step;
    }
  }
}

Instruction ExpressionCompiler::FirstStep() {
  if (!tokens_.At(kDot)) return {.op = Op::kName, .name = tokens_.ExpectName()};
  if (draft_.with_slots.empty()) tokens_.Fail(Fault::kUnqualifiedReference);
  draft_.EmitLocal(draft_.with_slots.back());
  return MemberStep({});
}

Instruction ExpressionCompiler::MemberStep(std::u16string_view owner_name) {
  tokens_.Take();
  const std::u16string_view name = tokens_.ExpectName();
  std::vector<MemberSite>& members = draft_.procedure->members;
  members.push_back({std::u16string(name), owner_name});
  return {.op = Op::kMember, .operand = static_cast<UINT>(members.size() - 1), .name = name};
}

/// In `Show .Name`, inside a `With` block, the dot begins an argument.
bool ExpressionCompiler::ContinuesWithDot(bool begins_statement) const {
  return tokens_.At(kDot) &&
         !(begins_statement && tokens_.Peek().follows_space && !draft_.with_slots.empty());
}

/// In `Show (1 + 2) * 3` the parenthesis begins an argument; in `a(1).Show` and `a(1) = 2` not.
bool ExpressionCompiler::ContinuesWithParentheses() const {
  const Token& after = tokens_.Peek(DistanceToClose() + 1);
  return after.kind == kDot || after.kind == kOpen || after.Is(Operator::kEqual);
}

/// From an opening parenthesis to its partner, or to the end of the statement if it has none.
std::size_t ExpressionCompiler::DistanceToClose() const {
  // Starts on the opening parenthesis itself, already counted in `open`. For `(1, (2))` the count
  // goes 1, 2, 1, 0 and the partner is 6 tokens ahead.
  std::size_t ahead = 0;
  for (int open = 1; open > 0 && tokens_.Peek(ahead).kind > kInvalid;) {
    const TokenKind kind = tokens_.Peek(++ahead).kind;
    open += (kind == kOpen) - (kind == kClose);
  }
  return ahead;
}

void ExpressionCompiler::ArgumentsInParentheses(Instruction& step) {
  tokens_.Take();
  step.has_arguments = true;
  if (!tokens_.At(kClose)) Arguments(step);
  tokens_.Expect(kClose, Fault::kExpectedClose);
}

void ExpressionCompiler::Arguments(Instruction& step) {
  step.has_arguments = true;
  do {
    // In `f(1, , 3)` the gap is passed as a missing value and counted, which makes 3 arguments. A
    // gap at the end, as in `f(1, )`, fails, because `Argument` finds no operand.
    tokens_.At(kComma) ? draft_.EmitConstant(Value::Missing()) : Argument();
    ++step.argument_count;
  } while (tokens_.Accept(kComma));
}

/// A call without `Call` has no parentheses around its arguments, unless it has none or one. That
/// one is then an expression in parentheses, and so is passed by value.
void ExpressionCompiler::ArgumentsOfCall(Instruction& step) {
  if (tokens_.At(kOpen) && tokens_.EndsStatement(DistanceToClose() + 1)) {
    ArgumentsInParentheses(step);
    if (step.argument_count > 1) tokens_.Fail(Fault::kParenthesesInCall);
    // Takes back the reference that `Argument` asks for when the one argument is a path.
    if (step.argument_count == 1) draft_.Last().access = Access::kGet;
  } else if (!tokens_.EndsStatement()) {
    Arguments(step);
  }
}

void ExpressionCompiler::Assign(Instruction step, Access access) {
  // The value's code comes after the path's own arguments and before the store: `a(1) = 2` emits
  // 1, then 2, then the step for `a`.
  Expression();
  step.access = access;
  draft_.Emit(step);
}

void ExpressionCompiler::AssignmentOrCall() {
  Instruction step = Path(true);
  if (tokens_.Accept(Operator::kEqual)) return Assign(step, Access::kLet);
  // `a(1)(2)` as a statement: `Path` leaves the last list alone, so what it returns has arguments
  // already and the call needs a step of its own.
  if (step.has_arguments) {
    draft_.Emit(step);
    step = {.op = Op::kApply, .name = step.name};
  }
  ArgumentsOfCall(step);
  step.access = Access::kCall;
  draft_.Emit(step);
}

void ExpressionCompiler::SetAssignment() {
  const Instruction step = Path(false);
  tokens_.Expect(Operator::kEqual, Fault::kExpectedEquals);
  Assign(step, Access::kSet);
}

void ExpressionCompiler::ExplicitCall() {
  if (tokens_.At(kOpen)) {
    Parenthesized();
    // `Call (f)` alone is refused; a list must follow, as in `Call (f)(1)`.
    if (!tokens_.At(kOpen)) tokens_.Fail(Fault::kExpectedOpen);
    draft_.Emit(AppliedArguments());
  } else {
    draft_.Emit(Path(false));
  }
  draft_.Last().access = Access::kCall;
}

}  // namespace orvane::script
