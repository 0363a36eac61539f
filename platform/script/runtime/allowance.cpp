#include "platform/script/runtime/allowance.h"

#include "platform/script/script_error.h"
#include "platform/script/values/array.h"

namespace orvane::script {

void Allowance::SpendOn(Array& array, int depth) {
  Spend(array.size() * (array.holds_bytes() ? 1 : kPerElement));
  for (const Value& element : array.values()) {
    element.Is(Type::kArray) ? SpendOn(element.array(), Deeper(depth)) : SpendOn(element);
  }
}

void Allowance::RaiseUsedUp() {
  ScriptError error(E_ABORT);
  error.description = u"The script takes too much time or memory";
  throw error;
}

}  // namespace orvane::script
