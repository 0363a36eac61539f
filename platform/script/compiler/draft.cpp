/*
 * Fills the code, constants and slots of a procedure that is still being written, where jumps and
 * constants are known by their index.
 */
#include "platform/script/compiler/draft.h"

#include "platform/script/compiler/token_reader.h"

namespace orvane::script {

Draft::Draft(Kind its_kind, std::u16string_view its_name, std::shared_ptr<const SourceText> text)
    : kind(its_kind), name(its_name) {
  constexpr std::size_t kUsualLength = 16;
  procedure->text = std::move(text);
  procedure->code.reserve(kUsualLength);
  procedure->statements.reserve(kUsualLength);
}

void Draft::EmitLocal(UINT slot, Access access) {
  Emit({.op = Op::kLocal, .access = access, .operand = slot});
}

void Draft::EmitName(std::u16string_view used_name, Access access) {
  Emit({.op = Op::kName, .access = access, .name = used_name});
}

void Draft::EmitBinary(Operator op, Literals literals) {
  Emit({.op = Op::kBinary, .literals = literals, .operand = static_cast<UINT>(op)});
}

UINT Draft::EmitJump(Op op) {
  Emit(op);
  // The index of the jump just emitted. Its operand stays 0 until `Land` is given this index.
  return Here() - 1;
}

UINT Draft::AddConstant(Value value) {
  procedure->constants.push_back(std::move(value));
  return static_cast<UINT>(procedure->constants.size() - 1);
}

Declaration& Draft::Declare(std::u16string_view new_name) {
  const auto [entry, is_new] = declarations.try_emplace(new_name);
  // The view's address is the place of the error, so the name has to point into the source text.
  if (!is_new) TokenReader::FailAt(new_name.data(), Fault::kNameRedefined);
  entry->second.slot = AddSlot();
  return entry->second;
}

}  // namespace orvane::script
