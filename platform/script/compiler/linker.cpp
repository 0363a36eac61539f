/*
 * Turns the names in a unit's code into slots, constants and globals, in place. Top-level
 * declarations are entered as globals first; then the top level is resolved before the procedures,
 * so a variable that it brings into being by use is already a global for them. Each `Linker`
 * handles one draft, whose procedure is moved out only after that.
 */
#include "platform/script/compiler/linker.h"

namespace orvane::script {
namespace {

/// A name is the procedure's own, else a global, else a new variable of the scope that uses it.
class Linker {
 public:
  Linker(Draft& draft, Globals& globals, bool is_explicit)
      : draft_(draft), globals_(globals), is_explicit_(is_explicit) {}

  void Run() {
    // Runs before any name is resolved, so `ReDim` counts as a declaration even if the text is
    // explicit. A global constant or procedure of that name does not stop a procedure from getting
    // a local of its own.
    for (const std::u16string_view name : draft_.resized) {
      const Global* global = globals_.Find(name);
      const bool is_variable = global && global->kind == Global::Kind::kVariable;
      if (!is_variable && !draft_.declarations.contains(name)) AddVariable(name);
    }
    // Resolving may add constants and slots but no instructions, so the references into `code`
    // stay valid.
    for (Instruction& instruction : draft_.procedure->code) {
      if (instruction.op == Op::kName) Resolve(instruction);
    }
    // `DefineGlobals` has already created the arrays of the top level.
    if (IsTopLevel()) return;
    for (const auto& [name, declaration] : draft_.declarations) {
      if (declaration.array) {
        draft_.procedure->arrays.emplace_back(declaration.slot, *declaration.array);
      }
    }
  }

 private:
  bool IsTopLevel() const { return draft_.kind == Draft::Kind::kTopLevel; }

  void AddVariable(std::u16string_view name) {
    if (IsTopLevel()) {
      globals_.Define(name, Global::Kind::kVariable);
    } else {
      draft_.Declare(name);
    }
  }

  void Resolve(Instruction& use) {
    if (ResolveLocally(use)) return;
    use.global = globals_.Resolve(use.name);
    if (use.global) {
      use.op = Op::kGlobal;
    } else if (is_explicit_) {
      // Not raised here: the fault takes the place of the instruction.
      Become(use, Op::kFail, static_cast<UINT>(Fault::kUndefinedVariable));
    } else {
      AddVariable(use.name);
      // Ends after one round, since the name is now a local or a global.
      Resolve(use);
    }
  }

  bool ResolveLocally(Instruction& use) {
    if (IsTopLevel()) return false;
    const auto found = draft_.declarations.find(use.name);
    if (found == draft_.declarations.end()) {
      if (!NamesTheResult(use)) return false;
      Become(use, Op::kLocal, Procedure::kResultSlot);
    } else if (!found->second.constant) {
      Become(use, Op::kLocal, found->second.slot);
    } else if (use.IsBare() && !use.Assigns()) {
      Become(use, Op::kConstant, draft_.AddConstant(*found->second.constant));
    } else {
      // For a constant `Pi`, `Pi = 3` is an illegal assignment and `Pi(1)` a type mismatch.
      const Fault fault = use.Assigns() ? Fault::kIllegalAssignment : Fault::kTypeMismatch;
      Become(use, Op::kFail, static_cast<UINT>(fault));
    }
    return true;
  }

  /// Inside a function its name is its result, except where it is called.
  bool NamesTheResult(const Instruction& use) const {
    return draft_.kind == Draft::Kind::kFunction && (use.IsBare() || use.Assigns()) &&
           EqualsIgnoringCase(use.name, draft_.name);
  }

  static void Become(Instruction& use, Op op, UINT operand) {
    use.op = op;
    use.operand = operand;
  }

  Draft& draft_;
  Globals& globals_;
  bool is_explicit_;
};

/// Top-level arrays are made before anything runs, so together they may be as large as one.
void DefineGlobals(const Draft& top_level, Globals& globals) {
  // The first pass only adds up the lengths, so that the total is checked before an array is
  // created.
  std::size_t elements = 0;
  for (const auto& [name, declaration] : top_level.declarations) {
    if (declaration.array) CheckArrayLength(elements += ElementCount(declaration.array->extents));
  }
  for (const auto& [name, declaration] : top_level.declarations) {
    if (declaration.constant) {
      globals.Define(name, Global::Kind::kConstant, *declaration.constant);
    } else {
      globals.Define(name, Global::Kind::kVariable,
                     declaration.array ? declaration.array->Create() : Value());
    }
  }
}

}  // namespace

std::unique_ptr<Procedure> Link(Unit unit, Globals& globals) {
  DefineGlobals(unit.top_level, globals);
  Linker(unit.top_level, globals, unit.is_explicit).Run();
  for (Draft& draft : unit.procedures) {
    Linker(draft, globals, unit.is_explicit).Run();
    globals.Define(draft.name, Global::Kind::kProcedure).procedure = std::move(draft.procedure);
  }
  return std::move(unit.top_level.procedure);
}

}  // namespace orvane::script
