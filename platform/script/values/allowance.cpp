#include "platform/script/values/allowance.h"

#include "platform/script/script_error.h"
#include "platform/script/values/array.h"

namespace orvane::script {

void Allowance::CheckString(std::size_t length) const {
  CheckStringLength(length);
  Check(length);
}

void Allowance::CheckArray(std::size_t length) const {
  CheckArrayLength(length);
  Check(length * kPerElement);
}

// Reading a field once more pays for that and for one function of it, and no more.
void Allowance::EarnByData(const Value& data) {
  const std::size_t size = data.Is(Type::kString) ? data.text().size() : SizeOf(data.array());
  const std::size_t growth = size - std::min(size, largest_data_);
  largest_data_ += growth;
  Earn(2 * size + kPasses * growth);
}

std::size_t Allowance::SizeOf(const Array& array) {
  return array.size() * (array.holds_bytes() ? 1 : kPerElement);
}

void Allowance::SpendOn(Array& array, int depth) {
  Spend(SizeOf(array));
  for (const Value& element : array.values()) {
    element.Is(Type::kArray) ? SpendOn(element.array(), Deeper(depth)) : SpendOn(element);
  }
}

void Allowance::Check(std::size_t units) const {
  if (is_limited_ && std::cmp_greater(units, left_)) RaiseUsedUp();
}

void Allowance::RaiseUsedUp() {
  ScriptError error(E_ABORT);
  error.description = u"The script takes too much time or memory";
  throw error;
}

}  // namespace orvane::script
