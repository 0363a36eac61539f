#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/script/runtime/globals.h"
#include "platform/script/runtime/procedure.h"
#include "platform/script/values/allowance.h"

namespace orvane::script {

/// Runs compiled procedures. A script's calls are frames on the heap, not calls of the machine's
/// own, so no script can exhaust the thread's stack. The frames and the operand stack keep their
/// memory from one run to the next: a procedure that is run again allocates nothing.
class Machine {
 public:
  explicit Machine(Globals& globals) : globals_(globals) {}

  /// Runs a procedure to its end, or to an error that it does not handle. Arguments are copied.
  std::optional<ScriptError> Run(Procedure& procedure, std::span<const VARIANT> last_first,
                                 Allowance allowance, Value& result);

  /// Ends the run after the current instruction.
  void Interrupt() { is_running_ = false; }

 private:
  struct Frame {
    Procedure* procedure;
    const Instruction* next;
    std::vector<Value> slots;  ///< References point at them: they stay where they are.
    std::size_t stack_base;
    std::size_t space_used;  ///< By this frame and those below it.
    bool gives_result;
    bool resumes_next;
  };

  void Start(Procedure& procedure, std::span<const VARIANT> last_first);
  void Execute();
  void Enter(Procedure& procedure, std::size_t argument_count, bool gives_result);
  void Leave();
  void DropFrame();
  void JumpTo(UINT target);
  void Locate(ScriptError& error) const;
  bool Resume(const ScriptError& error);

  void UseGlobal(const Instruction& use);
  void UseVariable(Value& slot, const Instruction& use);
  void UseMember(const Instruction& use);
  void CallBuiltin(const Builtin& builtin, const Instruction& use);

  // These leave the operands on the stack, for `Finish`.
  Value Apply(const Value& target, const Instruction& use);
  Value UseElement(Array& array, const Instruction& use);
  Value CallObject(IDispatch& object, DISPID id, const Instruction& use);

  /// Replaces the operands, and `below` more values, by the result if one is wanted.
  void Finish(const Instruction& use, Value&& result, std::size_t below = 0);

  void OperateOnTop(const Instruction& binary);
  bool PopCondition();
  void TestRange(const Value& limit, const Value& step);
  void TakeNextElement(const Value& collection, Value& position);
  void ReDim(const Instruction& redim);
  void Erase();

  std::span<Value> Top(std::size_t count) { return std::span(stack_).last(count); }
  std::span<Value> OperandsOf(const Instruction& use) {
    return Top(use.argument_count + use.Assigns());
  }
  Value& Below(const Instruction& use) { return Top(OperandsOf(use).size() + 1).front(); }
  void Push(Value value);
  Value Pop();
  void Drop(std::size_t count);

  Globals& globals_;
  std::vector<Value> stack_;
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;   ///< The frames in use.
  Frame* frame_ = nullptr;  ///< The last of them.
  Allowance allowance_ = Allowance::Unlimited();
  RandomState random_;
  bool is_running_ = false;
};

}  // namespace orvane::script
