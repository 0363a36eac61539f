#include "platform/script/runtime/allowance.h"

#include "platform/script/script_error.h"
#include "platform/script/values/array.h"

namespace orvane::script {

void Allowance::SpendOn(const Value& value, int depth) {
  if (value.Is(Type::kString)) Spend(value.text().size());
  if (!value.Is(Type::kArray)) return;
  Spend(value.array().size() * kPerElement);
  for (const Value& element : value.array().values()) {
    SpendOn(element, element.Is(Type::kArray) ? Deeper(depth) : depth);
  }
}

void Allowance::RaiseUsedUp() {
  ScriptError error(E_ABORT);
  error.description = u"The script takes too much time or memory";
  throw error;
}

}  // namespace orvane::script
