/*
 * Compiles by recursive descent: a block reads statements until it meets a word that can close
 * one, and whoever opened the block checks that it is the right word and takes it. A forward jump
 * is emitted without its target, kept as an index into the code, and landed once the target is
 * reached. Each procedure gets a nested compiler with its own draft and loops, while the token
 * reader and the unit are shared. `BeginStatement` marks the points where a resumed error
 * continues, so where it is called decides which code an error skips.
 */
#include "platform/script/compiler/statement_compiler.h"

#include "platform/script/compiler/expression_compiler.h"
#include "platform/script/values/conversions.h"

namespace orvane::script {
namespace {

using enum TokenKind;

/// Compiles the statements of one procedure, or of the top level, in one pass. What a block keeps
/// while it runs (a loop's limit, the subject of `Select Case`, the object of `With`) goes into
/// hidden slots, so that any statement can be left or resumed without touching the operand stack.
class StatementCompiler {
 public:
  StatementCompiler(TokenReader& tokens, Unit& unit, Draft& draft)
      : tokens_(tokens), unit_(unit), draft_(draft), expressions_(tokens, draft) {}

  void TopLevel() {
    Block();
    // `Block` stops at any closing word, and at the top level nothing is open that could take it,
    // so a stray `Next` or `End` fails here.
    if (!tokens_.At(kEndOfText)) tokens_.Fail(Fault::kExpectedStatement);
    Return();
  }

 private:
  /// A loop that `Exit` may leave.
  struct Loop {
    TokenKind kind;
    std::vector<UINT> exits;
  };

  void BeginStatement() { draft_.BeginStatement(tokens_.Peek().text.data()); }

  void Return() {
    BeginStatement();
    draft_.Emit(Op::kReturn);
  }

  // Does not know which block is open: a `Wend` also ends the body of a `For`, which then fails
  // for want of its `Next`.
  bool AtEndOfBlock() const {
    constexpr TokenKind kClosers[] = {kEndOfText, kEnd, kElse, kElseIf, kCase, kNext, kLoop, kWend};
    return std::ranges::count(kClosers, tokens_.Peek().kind) > 0;
  }

  void SkipSeparators(bool within_line = false) {
    while (tokens_.Accept(kColon) || (!within_line && tokens_.Accept(kEndOfLine))) continue;
  }

  void ExpectEndOfStatement() {
    if (!tokens_.EndsStatement()) tokens_.Fail(Fault::kExpectedEndOfStatement);
  }

  void ExpectEnd(TokenKind of_what, Fault otherwise) {
    tokens_.Expect(kEnd, Fault::kExpectedEnd);
    tokens_.Expect(of_what, otherwise);
  }

  /// Statements up to a word that ends a block, or to the end of the line. What is emitted after
  /// them is a statement of its own, so that an error in the last of them resumes there.
  void Block(bool within_line = false) {
    const auto level = tokens_.Nest();
    // When line ends may be skipped, none is left at this test, so `AtEndOfLine` then holds just
    // at the end of the text. Within a line it is what closes the block.
    for (SkipSeparators(within_line); !AtEndOfBlock() && !tokens_.AtEndOfLine();) {
      BeginStatement();
      Statement();
      ExpectEndOfStatement();
      SkipSeparators(within_line);
    }
    BeginStatement();
  }

  void Statement() {
    // `Erase` and `Stop` reach this point as names, so what follows them decides: `Erase a` is the
    // statement, while `Erase = 1` falls through to the assignment. Both tests must come before
    // the one for `kName`.
    if (tokens_.Peek(1).kind == kName && tokens_.Accept(u"Erase")) return Erase();
    if (tokens_.EndsStatement(1) && tokens_.Accept(u"Stop")) return;  // There is no debugger.
    if (tokens_.At(kName) || tokens_.At(kDot)) return expressions_.AssignmentOrCall();
    if (tokens_.Accept(kSet)) return expressions_.SetAssignment();
    if (tokens_.Accept(kCall)) return expressions_.ExplicitCall();
    if (tokens_.Accept(kIf)) return If();
    if (tokens_.Accept(kSelect)) return Select();
    if (tokens_.Accept(kFor)) return tokens_.Accept(kEach) ? ForEach() : For();
    if (tokens_.Accept(kDo)) return Do();
    if (tokens_.Accept(kWhile)) return While();
    if (tokens_.Accept(kWith)) return With();
    if (tokens_.Accept(kExit)) return Exit();
    if (tokens_.Accept(kOn)) return OnError();
    if (tokens_.Accept(kReDim)) return ReDim();
    if (tokens_.Accept(kOption)) return OptionExplicit();
    Declarations();
  }

  void Declarations() {
    const bool has_visibility = tokens_.Accept(kPublic) || tokens_.Accept(kPrivate);
    if (tokens_.At(kSub) || tokens_.At(kFunction)) return Definition();
    if (tokens_.Accept(kConst)) return Const();
    // After `Public` or `Private` the name may follow at once, so `Dim` is required only without
    // them. As the last form tried, this also rejects whatever starts no statement.
    if (!has_visibility) tokens_.Expect(kDim, Fault::kExpectedStatement);
    Dim();
  }

  void OptionExplicit() {
    tokens_.Expect(u"Explicit", Fault::kSyntax);
    unit_.is_explicit = true;
  }

  void Dim() {
    do {
      Declaration& declaration = draft_.Declare(tokens_.ExpectName());
      // `Dim a, b(), c(2, 3)` declares a plain variable, an array not yet sized, and a fixed one
      // with extents 3 and 4, so 12 elements. `continue` goes to the test for a comma, so the list
      // carries on.
      if (!tokens_.Accept(kOpen)) continue;
      declaration.array = ArrayDeclaration{Array::Sizing::kNotYet};
      if (!tokens_.At(kClose)) {
        declaration.array->sizing = Array::Sizing::kFixed;
        std::size_t elements = 1;
        do {
          elements *= declaration.array->extents.emplace_back(FixedExtent());
          if (elements > kLongestArray) tokens_.Fail(Fault::kOutOfMemory);
        } while (tokens_.Accept(kComma));
      }
      tokens_.Expect(kClose, Fault::kExpectedClose);
    } while (tokens_.Accept(kComma));
  }

  /// From an upper bound that is a number, or a constant that has been declared.
  std::size_t FixedExtent() {
    std::optional<Value> bound;
    if (tokens_.At(kLiteral)) bound = tokens_.Peek().literal;
    // The inner scope is searched last, so its declaration wins over one of the same name at the
    // top level. In top-level code both are the same draft.
    for (const Draft* scope : {&unit_.top_level, &draft_}) {
      const auto found = scope->declarations.find(tokens_.Peek().text);
      if (found != scope->declarations.end()) bound = found->second.constant;
    }
    if (!bound || !bound->IsWhole() || bound->whole() < 0) tokens_.Fail(Fault::kExpectedInteger);
    // Compared before 1 is added, so the largest bound taken is `kLongestArray - 1`; a bound of 4
    // makes 5 elements, 0 to 4. The token is taken after the checks, so that an error points at
    // the bound.
    if (std::cmp_greater_equal(bound->whole(), kLongestArray)) tokens_.Fail(Fault::kOutOfMemory);
    tokens_.Take();
    return bound->whole() + 1;
  }

  void Const() {
    do {
      Declaration& declaration = draft_.Declare(tokens_.ExpectName());
      tokens_.Expect(Operator::kEqual, Fault::kExpectedEquals);
      // The sign is a token of its own: `-5` is a minus and the literal 5, which is negated here
      // during compilation. A plus is dropped.
      const bool is_negative = tokens_.Accept(Operator::kSubtract);
      if (!is_negative) tokens_.Accept(Operator::kAdd);
      const Value& literal = tokens_.Peek().literal;
      if (!tokens_.At(kLiteral) || (is_negative && literal.type() > Type::kDouble)) {
        tokens_.Fail(Fault::kExpectedLiteral);
      }
      declaration.constant = is_negative ? Negate(literal) : literal;
      tokens_.Take();
    } while (tokens_.Accept(kComma));
  }

  // Kept out of `Statement`, whose frame every level of nesting takes.
  [[gnu::noinline]] void ReDim() {
    const bool preserves = tokens_.Accept(kPreserve);
    do {
      // The reference to the array is emitted first, then one value per dimension: `ReDim Preserve
      // a(2, 3)` ends in a `kReDim` with operand 1 and `argument_count` 2. `Preserve` holds for
      // every array in the list.
      const std::u16string_view name = draft_.resized.emplace_back(tokens_.ExpectName());
      draft_.EmitName(name, Access::kReference);
      tokens_.Expect(kOpen, Fault::kExpectedOpen);
      UINT dimensions = 0;
      do {
        expressions_.Expression();
        ++dimensions;
      } while (tokens_.Accept(kComma));
      tokens_.Expect(kClose, Fault::kExpectedClose);
      draft_.Emit(
          {.op = Op::kReDim, .operand = preserves, .argument_count = dimensions, .name = name});
    } while (tokens_.Accept(kComma));
  }

  void Erase() {
    expressions_.Argument();
    draft_.Emit(Op::kErase);
  }

  void Definition() {
    if (draft_.kind != Draft::Kind::kTopLevel) tokens_.Fail(Fault::kSyntax);
    const bool is_function = tokens_.Take().kind == kFunction;
    Draft draft(is_function ? Draft::Kind::kFunction : Draft::Kind::kSub, tokens_.ExpectName(),
                draft_.procedure->text);
    // A procedure may be defined again, and the last definition holds.
    if (unit_.procedure_names.emplace(draft.name).second) draft_.Declare(draft.name);
    // The body starts with no open loops, so an `Exit For` in it cannot reach a loop around the
    // definition. It leaves the reader at the closing word, which is checked below against the
    // kind of procedure.
    StatementCompiler body(tokens_, unit_, draft);
    body.Parameters();
    body.Block();
    body.Return();
    ExpectEnd(is_function ? kFunction : kSub,
              is_function ? Fault::kExpectedFunction : Fault::kExpectedSub);
    unit_.procedures.push_back(std::move(draft));
  }

  void Parameters() {
    if (!tokens_.Accept(kOpen) || tokens_.Accept(kClose)) return;
    do {
      draft_.procedure->by_value.push_back(!tokens_.Accept(kByRef) && tokens_.Accept(kByVal));
      draft_.Declare(tokens_.ExpectName());
      if (tokens_.Accept(kOpen)) tokens_.Expect(kClose, Fault::kExpectedClose);
    } while (tokens_.Accept(kComma));
    tokens_.Expect(kClose, Fault::kExpectedClose);
  }

  void LandAll(std::span<const UINT> jumps) {
    for (const UINT jump : jumps) draft_.Land(jump);
  }

  /// The statements under a condition that has been compiled, and the jump past the other branches.
  void Branch(std::vector<UINT>& to_end, bool within_line = false) {
    // The layout is a jump to the next branch if false, the body, then a jump to the end. That
    // last jump is a statement of its own, so a resumed error at the end of the body still skips
    // the other branches. A resumed error in the condition continues with the body, the next
    // statement begun.
    const UINT to_next = draft_.EmitJump(Op::kJumpIfFalse);
    Block(within_line);
    to_end.push_back(draft_.EmitJump(Op::kJump));
    draft_.Land(to_next);
    BeginStatement();
  }

  /// Statements on the line of `Then` make the one-line form, whose `End If` is optional.
  void If() {
    std::vector<UINT> to_end;
    bool within_line = false;
    do {
      expressions_.Expression();
      tokens_.Expect(kThen, Fault::kExpectedThen);
      // `to_end` is empty just for the first condition, so what follows the first `Then` settles
      // the form for the `ElseIf` branches too.
      if (to_end.empty()) within_line = !tokens_.AtEndOfLine();
      Branch(to_end, within_line);
    } while (tokens_.Accept(kElseIf));
    if (tokens_.Accept(kElse)) Block(within_line);
    // In the one-line form `End` is taken only when `If` follows: in `If a Then b : End Sub` it
    // belongs to the procedure.
    if (!within_line || (tokens_.At(kEnd) && tokens_.Peek(1).kind == kIf)) {
      ExpectEnd(kIf, Fault::kExpectedIf);
    }
    LandAll(to_end);
  }

  void Select() {
    tokens_.Expect(kCase, Fault::kExpectedCase);
    const UINT subject = draft_.AddSlot();
    // Emptied first, so that a resumed error in the expression leaves Empty to compare with rather
    // than the subject of an earlier run.
    Clear(subject);
    const bool is_literal = expressions_.Expression() == ExpressionCompiler::Form::kLiteral;
    draft_.EmitLocal(subject, Access::kLet);
    ExpectEndOfStatement();
    SkipSeparators();
    BeginStatement();
    std::vector<UINT> to_end;
    while (tokens_.Accept(kCase)) {
      if (tokens_.Accept(kElse)) {
        Block();
        break;
      }
      CaseValues(subject, is_literal);
      Branch(to_end);
    }
    ExpectEnd(kSelect, Fault::kExpectedSelect);
    LandAll(to_end);
  }

  /// Leaves the last comparison for `Branch` to test; one that holds before it jumps past the test.
  void CaseValues(UINT subject, bool is_literal) {
    std::vector<UINT> to_body;
    while (true) {
      draft_.EmitLocal(subject);
      const bool has_literal = expressions_.Expression() == ExpressionCompiler::Form::kLiteral;
      draft_.EmitBinary(Operator::kEqual, {is_literal, has_literal});
      if (!tokens_.Accept(kComma)) break;
      to_body.push_back(draft_.EmitJump(Op::kJumpIfTrue));
    }
    // The target lies one past an instruction that is not emitted yet. For `Case 1, 2`, a match
    // with 1 jumps over the `kJumpIfFalse` that `Branch` emits next, straight into the body.
    // `Branch` must therefore emit exactly one instruction before its body.
    for (const UINT jump : to_body) draft_.procedure->code[jump].operand = draft_.Here() + 1;
  }

  /// The body of a loop. Gives the jumps of its `Exit` statements.
  std::vector<UINT> LoopBody(TokenKind kind, TokenKind closer, Fault otherwise) {
    ExpectEndOfStatement();
    loops_.push_back({kind});
    Block();
    tokens_.Expect(closer, otherwise);
    // Handed to the caller to land, because the code it emits after the body has to be skipped as
    // well.
    std::vector<UINT> exits = std::move(loops_.back().exits);
    loops_.pop_back();
    return exits;
  }

  void Number() {
    expressions_.Expression();
    draft_.Emit(Op::kToNumber);
  }

  void Clear(UINT slot) {
    draft_.EmitConstant({});
    draft_.Emit(Op::kHold, slot);
  }

  /// What is emitted after the body of a `For` loop that began at `place`: `test` decides whether
  /// to run it again. Testing there lets a resumed error in the test end the loop.
  void CloseFor(const char16_t* place, UINT to_test, auto&& test) {
    // `to_test` is the index of the jump at the head of the loop, so `to_test + 1` is the first
    // instruction of the body. `place` makes an error in the test point at the loop's variable,
    // not at what follows the loop.
    draft_.Land(to_test);
    draft_.BeginStatement(place);
    test();
    draft_.Emit(Op::kJumpIfTrue, to_test + 1);
    BeginStatement();
  }

  /// The jump from the head of a `For` loop to its test.
  UINT JumpToTest() {
    // A statement of its own, so that a resumed error in the head goes to the test rather than
    // straight into the body.
    BeginStatement();
    return draft_.EmitJump(Op::kJump);
  }

  void For() {
    const std::u16string_view counter = tokens_.ExpectName();
    // The range test is given the limit's slot alone, and the step has the slot added right after
    // it, so keep this order. The step is emptied first, lest a resumed error in the head find the
    // one of an earlier run.
    const UINT limit = draft_.AddSlot(), step = draft_.AddSlot();
    Clear(step);
    tokens_.Expect(Operator::kEqual, Fault::kExpectedEquals);
    Number();
    tokens_.Expect(kTo, Fault::kExpectedTo);
    Number();
    draft_.Emit(Op::kHold, limit);
    tokens_.Accept(u"Step") ? Number() : draft_.EmitConstant(Value::Integer(1));
    draft_.Emit(Op::kHold, step);
    // The start value has waited on the stack until now, so the limit and the step still see the
    // old counter: with `i` at 5, `For i = 1 To i` runs five times and leaves `i` at 6.
    draft_.EmitName(counter, Access::kLet);

    const UINT to_test = JumpToTest();
    const std::vector<UINT> exits = LoopBody(kFor, kNext, Fault::kExpectedNext);
    draft_.EmitName(counter);
    draft_.EmitLocal(step);
    draft_.EmitBinary(Operator::kAdd);
    draft_.EmitName(counter, Access::kLet);
    CloseFor(counter.data(), to_test, [&] {
      draft_.EmitName(counter);
      draft_.Emit(Op::kIsInRange, limit);
    });
    LandAll(exits);
  }

  void ForEach() {
    const std::u16string_view element = tokens_.ExpectName();
    const UINT collection = draft_.AddSlot(), position = draft_.AddSlot();
    // Without this, a loop that is run again would find the position at which its last run
    // stopped.
    Clear(position);
    tokens_.Expect(kIn, Fault::kExpectedIn);
    expressions_.Expression();
    draft_.Emit(Op::kHold, collection);

    const UINT to_test = JumpToTest();
    const std::vector<UINT> exits = LoopBody(kFor, kNext, Fault::kExpectedNext);
    CloseFor(element.data(), to_test, [&] {
      draft_.EmitName(element, Access::kReference);
      draft_.Emit(Op::kNextElement, collection);
    });
    LandAll(exits);
    // Comes after the exits have landed, so that `Exit For` also lets go of the collection.
    Clear(collection);
  }

  /// An optional `While` or `Until` and its condition. Gives the truth on which the loop goes on.
  std::optional<bool> LoopCondition() {
    if (!tokens_.At(kWhile) && !tokens_.At(kUntil)) return std::nullopt;
    const bool is_while = tokens_.Take().kind == kWhile;
    expressions_.Expression();
    return is_while;
  }

  static Op JumpIf(bool truth) { return truth ? Op::kJumpIfTrue : Op::kJumpIfFalse; }

  void Do() {
    const UINT start = draft_.Here();
    const std::optional<bool> before = LoopCondition();
    // Leaving takes the opposite truth: `Do Until x` goes on while `x` is false, so it jumps out
    // on true. With a condition here, none is read after `Loop`, and a second one fails as text
    // left over in the statement.
    const UINT to_end = before ? draft_.EmitJump(JumpIf(!*before)) : 0;
    const std::vector<UINT> exits = LoopBody(kDo, kLoop, Fault::kExpectedLoop);
    const std::optional<bool> after = before ? std::nullopt : LoopCondition();
    draft_.Emit(after ? JumpIf(*after) : Op::kJump, start);
    if (before) draft_.Land(to_end);
    LandAll(exits);
  }

  void While() {
    const UINT start = draft_.Here();
    expressions_.Expression();
    const UINT to_end = draft_.EmitJump(Op::kJumpIfFalse);
    LoopBody(kWhile, kWend, Fault::kExpectedWend);
    draft_.Emit(Op::kJump, start);
    draft_.Land(to_end);
  }

  void With() {
    const UINT object = draft_.AddSlot();
    expressions_.Expression();
    draft_.EmitLocal(object, Access::kSet);
    ExpectEndOfStatement();
    // Pushed after the object's own expression is compiled, so that in a nested `With .Child` the
    // dot still refers to the outer object.
    draft_.with_slots.push_back(object);
    Block();
    draft_.with_slots.pop_back();
    Clear(object);
    ExpectEnd(kWith, Fault::kExpectedWith);
  }

  void Exit() {
    if ((draft_.kind == Draft::Kind::kSub && tokens_.Accept(kSub)) ||
        (draft_.kind == Draft::Kind::kFunction && tokens_.Accept(kFunction))) {
      return draft_.Emit(Op::kReturn);
    }
    // Searched from the innermost loop outwards by kind, so `Exit Do` inside a `For` inside a `Do`
    // leaves both. `Exit While` finds its loop but is refused, which is why `While` has no exits
    // to land.
    const auto loop =
        std::ranges::find(loops_.rbegin(), loops_.rend(), tokens_.Peek().kind, &Loop::kind);
    if (loop == loops_.rend() || loop->kind == kWhile) tokens_.Fail(Fault::kInvalidExit);
    tokens_.Take();
    loop->exits.push_back(draft_.EmitJump(Op::kJump));
  }

  void OnError() {
    tokens_.Expect(u"Error", Fault::kSyntax);
    const bool resumes = tokens_.Accept(kResume);
    tokens_.Expect(resumes ? kNext : kGoTo, Fault::kSyntax);
    // `On Error Resume Next` emits operand 1 and `On Error GoTo 0` operand 0; no other target is
    // accepted.
    if (!resumes && tokens_.Peek().text != u"0") tokens_.Fail(Fault::kSyntax);
    if (!resumes) tokens_.Take();
    draft_.Emit(Op::kOnError, resumes);
  }

  TokenReader& tokens_;
  Unit& unit_;
  Draft& draft_;
  ExpressionCompiler expressions_;
  std::vector<Loop> loops_;
};

}  // namespace

Unit Compile(const std::shared_ptr<const SourceText>& text) {
  TokenReader tokens(text->text);
  Unit unit{Draft(Draft::Kind::kTopLevel, {}, text)};
  StatementCompiler(tokens, unit, unit.top_level).TopLevel();
  return unit;
}

void CheckExpression(const std::shared_ptr<const SourceText>& text) {
  TokenReader tokens(text->text);
  // The draft only gives the code somewhere to go and is dropped on return.
  Draft draft(Draft::Kind::kTopLevel, {}, text);
  ExpressionCompiler(tokens, draft).Expression();
  while (tokens.Accept(kEndOfLine)) continue;
  tokens.Expect(kEndOfText, Fault::kExpectedEndOfStatement);
}

}  // namespace orvane::script
