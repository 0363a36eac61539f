#pragma once

#include <cstdint>

#include "platform/script/values/value.h"

namespace orvane::script {

/// The work that a run may still do, which bounds both its time and its memory. The unit is a
/// character handled; instructions that repeat and array elements count as several.
class Allowance {
 public:
  static Allowance Unlimited() { return Allowance(false); }
  static Allowance Limited() { return Allowance(true); }

  // These raise an error when they use the allowance up.
  void SpendOnInstructions(std::size_t count) { Spend(count * kPerInstruction); }
  void SpendOn(const Value& value) {
    if (value.Is(Type::kString)) Spend(value.text().size());
    if (value.Is(Type::kArray) && is_limited_) SpendOn(value.array(), 0);
  }

 private:
  static constexpr std::int64_t kLimit = 1 << 25, kPerInstruction = 8, kPerElement = 16;

  explicit Allowance(bool is_limited) : is_limited_(is_limited) {}

  void SpendOn(Array& array, int depth);
  void Spend(std::size_t units) {
    if (is_limited_ && (left_ -= static_cast<std::int64_t>(units)) < 0) RaiseUsedUp();
  }
  [[noreturn]] static void RaiseUsedUp();

  bool is_limited_;
  std::int64_t left_ = kLimit;
};

}  // namespace orvane::script
