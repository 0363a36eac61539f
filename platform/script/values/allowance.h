#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/script/values/value.h"

namespace orvane::script {

/// The work that a run may still do, which bounds both its time and its memory. The unit is a
/// character handled; instructions and array elements count as several.
///
/// A filter runs for every record of a table, so a limited run starts with little and earns more
/// in proportion to its input: its own text, and the data that objects give it. A long list of
/// alternatives or a large memo field is thus paid for, but a few words cannot ask for much.
class Allowance {
 public:
  static Allowance Unlimited() { return Allowance(false); }
  static Allowance Limited() { return Allowance(true); }

  void EarnByText(std::size_t length) { Earn(length * kPasses); }
  void EarnBy(const Value& data) {
    if (is_limited_ && (data.Is(Type::kString) || data.Is(Type::kArray))) EarnByData(data);
  }

  // These raise an error when they use the allowance up.
  void SpendOnInstructions(std::size_t count) { Spend(count * kPerInstruction); }
  void SpendOn(const Value& value) {
    if (value.Is(Type::kString)) Spend(value.text().size());
    if (value.Is(Type::kArray) && is_limited_) SpendOn(value.array(), 0);
  }
  /// An operator's operands are paid for, and to join them is only to copy them.
  void SpendOnOperation(const Value& result) {
    if (result.Is(Type::kString)) Spend(result.text().size() / kCopiedPerUnit);
  }

  // For a result that is yet to be made: these raise an error if it is too long for the language,
  // or could not be paid for.
  void CheckString(std::size_t length) const;
  void CheckArray(std::size_t length) const;

 private:
  static constexpr std::int64_t kAtFirst = 1 << 13, kMostEarned = 1 << 25;
  static constexpr std::size_t kPerInstruction = 8, kPerElement = 16, kCopiedPerUnit = 16;

  /// How often the text and the largest piece of data may be gone through.
  static constexpr std::size_t kPasses = 16;

  explicit Allowance(bool is_limited) : is_limited_(is_limited) {}

  void EarnByData(const Value& data);
  void Earn(std::size_t units) {
    const std::int64_t gain = std::min(static_cast<std::int64_t>(units), kMostEarned - earned_);
    earned_ += gain;
    left_ += gain;
  }

  static std::size_t SizeOf(const Array& array);
  void SpendOn(Array& array, int depth);
  void Spend(std::size_t units) {
    if (is_limited_ && (left_ -= static_cast<std::int64_t>(units)) < 0) RaiseUsedUp();
  }
  void Check(std::size_t units) const;
  [[noreturn]] static void RaiseUsedUp();

  bool is_limited_;
  std::int64_t left_ = kAtFirst, earned_ = 0;
  std::size_t largest_data_ = 0;
};

}  // namespace orvane::script
