#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/com/type_info.h"
#include "platform/script/script_error.h"
#include "platform/script/values/array.h"
#include "platform/script/values/operators.h"

namespace orvane::script {

struct Global;

/// Instructions take their operands from a stack and leave their result on it. Between two
/// statements the stack holds nothing of the running procedure's.
enum class Op : BYTE {
  kConstant,  ///< Pushes constant `operand`.
  kFail,      ///< Raises the fault `operand`.

  // These use something in the way that `access` says.
  kName,    ///< Becomes one of the four that stand around it when the text is linked.
  kLocal,   ///< Slot `operand`.
  kGlobal,  ///< `global`.
  kMember,  ///< Member site `operand`, of the object below the arguments.
  kApply,   ///< The array or object below the arguments.

  kNegate,
  kNot,
  kBinary,  ///< The operator `operand`.
  kToNumber,

  kJump,  ///< To instruction `operand`, as do the next two.
  kJumpIfTrue,
  kJumpIfFalse,

  kHold,       ///< Moves a value into slot `operand` as it is, so that an array is not copied.
  kIsInRange,  ///< Whether a counter has not passed its limit in slot `operand`; the step follows.
  kNextElement,  ///< Whether the array in slot `operand` (the position follows) had one more,
                 ///< which it has stored in the reference that it takes.
  kReDim,        ///< Takes a reference and an upper bound for each of `argument_count`
                 ///< dimensions; `operand` says whether to preserve.
  kErase,        ///< Takes a reference.
  kOnError,      ///< `operand` says whether to resume.
  kReturn,
};

enum class Access : BYTE {
  kGet,
  kReference,  ///< As `kGet`, but a variable or an element gives a reference to itself.
  kCall,       ///< As a statement: the result is dropped.
  kLet,        ///< The value to assign follows the arguments, as for `kSet`.
  kSet,
};

struct Instruction {
  bool Assigns() const { return access >= Access::kLet; }

  /// Whether it names something without passing it anything.
  bool IsBare() const { return !has_arguments && access != Access::kCall; }

  Op op;
  Access access = Access::kGet;
  bool has_arguments = false;  ///< True for empty parentheses too.
  Literals literals;
  UINT operand = 0;
  UINT argument_count = 0;
  Global* global = nullptr;
  std::u16string_view name;  ///< As it is written, for the linker and for error messages.
};

/// A place where a member is named. It remembers the member's identifier, and for what that holds.
struct MemberSite {
  std::u16string name;
  std::u16string_view owner_name;
  DISPID id = DISPID_UNKNOWN;
  const IDispatch* lasting_object = nullptr;
  ComPtr<ITypeInfo> type;
};

/// An array that exists from the start of its scope.
struct ArrayDeclaration {
  Value Create() const { return Value::Of(MakeRef<Array>(sizing, extents)); }

  Array::Sizing sizing;
  std::vector<std::size_t> extents;  ///< None for `Dim a()`.
};

/// A `Sub`, a `Function` or the top-level statements of a text.
/// Its slots are the result, the parameters, and then its variables, hidden ones among them.
struct Procedure {
  static constexpr UINT kResultSlot = 0, kFirstParameterSlot = 1;

  struct Statement {
    UINT first_instruction;
    const char16_t* place;
  };

  std::shared_ptr<const SourceText> text;
  std::vector<Instruction> code;
  std::vector<Statement> statements;
  std::vector<Value> constants;
  std::vector<MemberSite> members;
  std::vector<bool> by_value;                             ///< One for each parameter.
  std::vector<std::pair<UINT, ArrayDeclaration>> arrays;  ///< By slot.
  UINT slot_count = kFirstParameterSlot;
};

}  // namespace orvane::script
