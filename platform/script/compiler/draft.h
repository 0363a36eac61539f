#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/script/name_map.h"
#include "platform/script/runtime/procedure.h"

namespace orvane::script {

/// What a scope says that a name is.
struct Declaration {
  UINT slot = 0;
  std::optional<Value> constant;
  std::optional<ArrayDeclaration> array;
};

/// A procedure while it is written, before its names are resolved.
struct Draft {
  enum class Kind { kTopLevel, kSub, kFunction };

  Draft(Kind its_kind, std::u16string_view its_name, std::shared_ptr<const SourceText> text);

  UINT Here() const { return static_cast<UINT>(procedure->code.size()); }
  Instruction& Last() { return procedure->code.back(); }

  void Emit(const Instruction& instruction) { procedure->code.push_back(instruction); }
  void Emit(Op op, UINT operand = 0) { Emit({.op = op, .operand = operand}); }
  void EmitConstant(Value value) { Emit(Op::kConstant, AddConstant(std::move(value))); }
  void EmitLocal(UINT slot, Access access = Access::kGet);
  void EmitName(std::u16string_view used_name, Access access = Access::kGet);
  void EmitBinary(Operator op, Literals literals = {});

  /// A jump forwards. `Land` makes it lead to the instruction that is emitted next.
  [[nodiscard]] UINT EmitJump(Op op);
  void Land(UINT jump) { procedure->code[jump].operand = Here(); }

  /// The instructions from here on are those of a new statement: their errors are reported at
  /// `place`, and an error in the statement before resumes here.
  void BeginStatement(const char16_t* place) { procedure->statements.push_back({Here(), place}); }

  UINT AddConstant(Value value);
  UINT AddSlot() { return procedure->slot_count++; }

  /// Raises "Name redefined" for a name, in the text, that the scope has already.
  Declaration& Declare(std::u16string_view new_name);

  Kind kind;
  std::u16string_view name;
  std::unique_ptr<Procedure> procedure = std::make_unique<Procedure>();
  NameMap<Declaration> declarations;
  std::vector<std::u16string_view> resized;  ///< `ReDim` declares these unless something else does.
  std::vector<UINT> with_slots;              ///< The objects of the open `With` blocks.
};

/// A compiled text.
struct Unit {
  Draft top_level;
  std::vector<Draft> procedures;
  NameSet procedure_names;
  bool is_explicit = false;
};

}  // namespace orvane::script
