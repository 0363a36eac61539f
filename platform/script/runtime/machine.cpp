#include "platform/script/runtime/machine.h"

#include <algorithm>

#include "platform/script/values/invoke.h"
#include "platform/script/values/variants.h"
#include "platform/system/scope_exit.h"

namespace orvane::script {
namespace {

// In slots. Small procedures may nest about 8,000 deep.
constexpr std::size_t kStackSpace = 1 << 20, kSpacePerFrame = 128;

// In instructions.
constexpr std::size_t kCostOfAnError = 500;

/// The statement of the instruction before `next`.
auto StatementBefore(const Procedure& procedure, const Instruction* next) {
  const auto index = static_cast<UINT>(next - procedure.code.data());
  return std::ranges::lower_bound(procedure.statements, index, {},
                                  &Procedure::Statement::first_instruction) -
         1;
}

/// The value that an assignment to a variable or an element stores.
Value Assigned(Value value, Access access) {
  if (access == Access::kLet) {
    ResolveObject(value);
  } else if (!value.Is(Type::kObject)) {
    Raise(Fault::kObjectRequired);
  }
  return value;
}

/// Identifiers are the same for all objects of one type, so each site asks once for each type.
DISPID FindMember(MemberSite& site, const Value& owner) {
  IDispatch* const object = owner.object();
  if (object == site.lasting_object) return site.id;
  ComPtr<ITypeInfo> type;
  object->GetTypeInfo(0, LOCALE_USER_DEFAULT, type.Receive());
  if (type && type == site.type) return site.id;

  const char16_t* const name = site.name.c_str();
  DISPID id;
  const HRESULT found = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(found)) throw ScriptError(found);
  site.type = std::move(type);
  site.lasting_object = owner.IsLastingObject() ? object : nullptr;
  return site.id = id;
}

}  // namespace

std::optional<ScriptError> Machine::Run(Procedure& procedure, std::span<const VARIANT> last_first,
                                        Allowance allowance, Value& result) {
  const ScopeExit tidy([&] {
    while (depth_ > 0) DropFrame();
    stack_.clear();
  });
  allowance_ = allowance;
  allowance_.EarnByText(procedure.text->text.size());
  is_running_ = true;
  do {
    std::optional<ScriptError> error = Attempt([&] {
      if (depth_ == 0) Start(procedure, last_first);
      Execute();
    });
    if (!error) break;
    Locate(*error);
    if (!Resume(*error)) return error;
  } while (is_running_);
  if (depth_ == 0) result = Pop();
  return std::nullopt;
}

void Machine::Start(Procedure& procedure, std::span<const VARIANT> last_first) {
  for (std::size_t i = last_first.size(); i-- > 0;) {
    Value argument = FromVariant(Variant::CopyOf(last_first[i]));
    allowance_.EarnBy(argument);
    Push(std::move(argument));
  }
  Enter(procedure, last_first.size(), true);
}

void Machine::Execute() {
  while (is_running_) {
    const Instruction& instruction = *frame_->next++;
    const UINT operand = instruction.operand;
    switch (instruction.op) {
      case Op::kConstant:
        Push(frame_->procedure->constants[operand]);
        break;
      case Op::kName:
      case Op::kFail:
        Raise(static_cast<Fault>(operand));
      case Op::kLocal:
        UseVariable(frame_->slots[operand], instruction);
        break;
      case Op::kGlobal:
        UseGlobal(instruction);
        break;
      case Op::kMember:
        UseMember(instruction);
        break;
      case Op::kApply:
        Finish(instruction, Apply(Below(instruction), instruction), 1);
        break;
      case Op::kNegate:
        stack_.back() = Negate(stack_.back());
        break;
      case Op::kNot:
        stack_.back() = Not(stack_.back());
        break;
      case Op::kBinary:
        OperateOnTop(instruction);
        break;
      case Op::kToNumber:
        stack_.back() = ToNumber(stack_.back());
        break;
      case Op::kJump:
        JumpTo(operand);
        break;
      case Op::kJumpIfTrue:
      case Op::kJumpIfFalse:
        if (PopCondition() == (instruction.op == Op::kJumpIfTrue)) JumpTo(operand);
        break;
      case Op::kHold:
        frame_->slots[operand] = Pop();
        break;
      case Op::kIsInRange:
        TestRange(frame_->slots[operand], frame_->slots[operand + 1]);
        break;
      case Op::kNextElement:
        TakeNextElement(frame_->slots[operand], frame_->slots[operand + 1]);
        break;
      case Op::kReDim:
        ReDim(instruction);
        break;
      case Op::kErase:
        Erase();
        break;
      case Op::kOnError:
        frame_->resumes_next = operand;
        globals_.err().Clear();
        break;
      case Op::kReturn:
        Leave();
        break;
    }
  }
}

void Machine::Enter(Procedure& procedure, std::size_t argument_count, bool gives_result) {
  if (argument_count != procedure.by_value.size()) Raise(Fault::kWrongArgumentCount);
  const std::size_t space_used =
      (frame_ ? frame_->space_used : 0) + kSpacePerFrame + procedure.slot_count;
  if (space_used + stack_.size() > kStackSpace) Raise(Fault::kOutOfStackSpace);
  allowance_.SpendOnInstructions(procedure.code.size());
  if (depth_ == frames_.size()) {
    frames_.emplace_back();
    if (frame_) frame_ = &frames_[depth_ - 1];
  }

  Frame& frame = frames_[depth_];
  frame.slots.clear();
  frame.slots.resize(procedure.slot_count);
  for (std::size_t i = 0; Value & argument : Top(argument_count)) {
    if (procedure.by_value[i] && argument.IsReference()) {
      allowance_.SpendOn(argument = argument.Target());
    }
    frame.slots[Procedure::kFirstParameterSlot + i++] = Unshared(std::move(argument));
  }
  for (const auto& [slot, array] : procedure.arrays) {
    allowance_.SpendOn(frame.slots[slot] = array.Create());
  }
  Drop(argument_count);

  frame.procedure = &procedure;
  frame.next = procedure.code.data();
  frame.stack_base = stack_.size();
  frame.space_used = space_used;
  frame.gives_result = gives_result;
  frame.resumes_next = false;
  frame_ = &frame;
  ++depth_;
}

void Machine::Leave() {
  if (frame_->gives_result) stack_.push_back(std::move(frame_->slots[Procedure::kResultSlot]));
  DropFrame();
  if (depth_ == 0) is_running_ = false;
}

void Machine::DropFrame() {
  frame_->slots.clear();
  frame_ = --depth_ > 0 ? frame_ - 1 : nullptr;
}

void Machine::JumpTo(UINT target) {
  const Instruction* const next = &frame_->procedure->code[target];
  if (next < frame_->next) allowance_.SpendOnInstructions(frame_->next - next);
  frame_->next = next;
}

void Machine::Locate(ScriptError& error) const {
  if (!frame_) return;
  error.text = frame_->procedure->text;
  error.place = StatementBefore(*frame_->procedure, frame_->next)->place;
  if (error.subject.empty()) error.subject = frame_->next[-1].name;
}

/// Goes on after the failed statement of the innermost procedure that asked for that.
bool Machine::Resume(const ScriptError& error) {
  while (frame_ && !frame_->resumes_next) DropFrame();
  if (!frame_ || Attempt([&] { allowance_.SpendOnInstructions(kCostOfAnError); })) return false;
  Drop(stack_.size() - frame_->stack_base);
  globals_.err().Record(error);
  const auto following = StatementBefore(*frame_->procedure, frame_->next) + 1;
  if (following == frame_->procedure->statements.end()) return false;
  frame_->next = &frame_->procedure->code[following->first_instruction];
  return true;
}

void Machine::UseGlobal(const Instruction& use) {
  Global& global = *use.global;
  switch (global.kind) {
    case Global::Kind::kVariable:
      return UseVariable(global.value, use);
    case Global::Kind::kConstant:
    case Global::Kind::kItem:
      if (!use.IsBare() || (global.kind == Global::Kind::kItem && use.access == Access::kLet)) {
        return Finish(use, Apply(global.value, use));
      }
      if (use.Assigns()) Raise(Fault::kIllegalAssignment);
      return Push(global.value);
    case Global::Kind::kItemMember:
      return Finish(use, CallObject(*global.value.object(), global.member, use));
    case Global::Kind::kProcedure:
      if (use.Assigns()) Raise(Fault::kIllegalAssignment);
      return Enter(*global.procedure, use.argument_count, use.access != Access::kCall);
    case Global::Kind::kBuiltin:
      return CallBuiltin(*global.builtin, use);
  }
}

void Machine::UseVariable(Value& slot, const Instruction& use) {
  Value& variable = slot.Target();
  if (!use.IsBare()) return Finish(use, Apply(variable, use));
  if (use.access == Access::kGet) return Push(variable);
  if (use.access == Access::kReference) {
    return Push(slot.IsReference() ? slot : Value::ReferenceTo(slot));
  }
  if (variable.Is(Type::kArray) && variable.array().IsFixed()) Raise(Fault::kTypeMismatch);
  variable = Unshared(Assigned(Pop(), use.access));
}

void Machine::UseMember(const Instruction& use) {
  MemberSite& site = frame_->procedure->members[use.operand];
  const Value& owner = Below(use);
  if (!owner.Is(Type::kObject) || !owner.object()) Raise(Fault::kObjectRequired, site.owner_name);
  Finish(use, CallObject(*owner.object(), FindMember(site, owner), use), 1);
}

void Machine::CallBuiltin(const Builtin& builtin, const Instruction& use) {
  if (use.Assigns()) Raise(Fault::kIllegalAssignment);
  if (!builtin.gives_value && use.access != Access::kCall) Raise(Fault::kTypeMismatch);
  for (Value& argument : OperandsOf(use)) {
    if (argument.IsReference()) allowance_.SpendOn(argument = argument.Target());
  }
  Finish(use, builtin.Call({OperandsOf(use), random_, allowance_}));
}

Value Machine::Apply(const Value& target, const Instruction& use) {
  if (target.Is(Type::kArray) && use.access != Access::kCall) {
    return UseElement(target.array(), use);
  }
  if (!target.Is(Type::kObject)) Raise(Fault::kTypeMismatch);
  if (!target.object()) Raise(Fault::kObjectRequired);
  return CallObject(*target.object(), DISPID_VALUE, use);
}

Value Machine::UseElement(Array& array, const Instruction& use) {
  const std::size_t index = array.IndexOf(OperandsOf(use).first(use.argument_count));
  if (use.Assigns()) {
    array.Set(index, Assigned(std::move(stack_.back()), use.access));
    return {};
  }
  const bool by_reference = use.access == Access::kReference && !array.holds_bytes();
  return by_reference ? Value::ReferenceTo(array, index) : array.Get(index);
}

// An object is assigned to a property as it is, with or without `Set`.
inline Value Machine::CallObject(IDispatch& object, DISPID id, const Instruction& use) {
  WORD flags = kReadOrCall;
  if (use.access == Access::kLet) {
    flags = DISPATCH_PROPERTYPUT | (stack_.back().Is(Type::kObject) ? DISPATCH_PROPERTYPUTREF : 0);
  } else if (use.access == Access::kSet) {
    if (!stack_.back().Is(Type::kObject)) Raise(Fault::kObjectRequired);
    flags = DISPATCH_PROPERTYPUTREF;
  }
  for (Value& argument : OperandsOf(use)) {
    if (argument.IsReference()) allowance_.SpendOn(argument.Target());
  }
  Value result = Invoke(object, id, flags, OperandsOf(use));
  if (depth_ == 1) allowance_.EarnBy(result);  // Deeper down, a recursion could pay for itself.
  return result;
}

inline void Machine::Finish(const Instruction& use, Value&& result, std::size_t below) {
  Drop(OperandsOf(use).size() + below);
  if (use.access <= Access::kReference) Push(std::move(result));
}

void Machine::OperateOnTop(const Instruction& binary) {
  const std::span<Value> operands = Top(2);
  operands[0] =
      Operate(static_cast<Operator>(binary.operand), operands[0], operands[1], binary.literals);
  stack_.pop_back();
  allowance_.SpendOnOperation(stack_.back());
}

bool Machine::PopCondition() {
  Value condition = Pop();
  ResolveObject(condition);
  return !condition.Is(Type::kNull) && ToBoolean(condition);
}

void Machine::TestRange(const Value& limit, const Value& step) {
  if (step.Is(Type::kEmpty)) Raise(Fault::kLoopNotInitialized);
  const double counter = ToDouble(stack_.back()), last = ToDouble(limit);
  stack_.back() = Value::Boolean(ToDouble(step) < 0 ? counter >= last : counter <= last);
}

void Machine::TakeNextElement(const Value& collection, Value& position) {
  if (!collection.Is(Type::kArray)) Raise(Fault::kNotACollection);
  const LONG index = ToLong(position);
  const bool has_more = std::cmp_less(index, collection.array().size());
  if (has_more) {
    Value element = Unshared(collection.array().Get(index));
    allowance_.SpendOn(element);
    stack_.back().Target() = std::move(element);
    position = Value::Long(index + 1);
  }
  stack_.back() = Value::Boolean(has_more);
}

void Machine::ReDim(const Instruction& redim) {
  std::vector<std::size_t> extents;
  for (const Value& upper_bound : Top(redim.argument_count)) {
    const std::int64_t extent = std::int64_t{ToLong(upper_bound)} + 1;
    if (extent < 0) Raise(Fault::kSubscriptOutOfRange);
    extents.push_back(extent);
  }
  Drop(redim.argument_count);
  Value reference = Pop();
  if (!reference.IsReference()) Raise(Fault::kIllegalAssignment);
  Value& variable = reference.Target();
  if (!variable.Is(Type::kArray)) variable = ArrayDeclaration{Array::Sizing::kNotYet}.Create();
  variable.array().Resize(extents, redim.operand);
  allowance_.SpendOn(variable);
}

void Machine::Erase() {
  Value reference = Pop();
  if (!reference.Target().Is(Type::kArray)) Raise(Fault::kTypeMismatch);
  allowance_.SpendOn(reference.Target());
  reference.Target().array().Erase();
}

inline void Machine::Push(Value value) {
  allowance_.SpendOn(value);
  stack_.push_back(std::move(value));
}

inline Value Machine::Pop() {
  Value value = std::move(stack_.back());
  stack_.pop_back();
  return value;
}

inline void Machine::Drop(std::size_t count) {
  for (; count > 0; --count) stack_.pop_back();
}

}  // namespace orvane::script
