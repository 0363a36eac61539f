#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "platform/script/script_error.h"
#include "platform/script/values/allowance.h"
#include "platform/script/values/conversions.h"

namespace orvane::script {

/// Where an engine stands in its sequence of random numbers.
struct RandomState {
  std::uint32_t seed = 0x50000;
};

/// The arguments of one call of a built-in function, which may change them.
class Arguments {
 public:
  Arguments(std::span<Value> values, RandomState& random, const Allowance& allowance)
      : values_(values), random_(random), allowance_(allowance) {}

  std::size_t size() const { return values_.size(); }
  Value& operator[](std::size_t i) const { return values_[i]; }
  RandomState& random() const { return random_; }

  /// A function whose result can be far larger than its arguments asks this before making it.
  const Allowance& allowance() const { return allowance_; }

  bool Has(std::size_t i) const { return i < size() && !values_[i].IsMissing(); }
  Arguments From(std::size_t first) const { return {values_.subspan(first), random_, allowance_}; }

  /// The text lasts as long as the call.
  std::u16string_view Text(std::size_t i) const {
    return (values_[i] = ToString(values_[i])).text();
  }
  double Real(std::size_t i) const { return ToDouble(values_[i]); }

  /// A Long, which is an invalid argument outside `low` to `high`.
  LONG Whole(std::size_t i, LONG low = std::numeric_limits<LONG>::min(),
             LONG high = std::numeric_limits<LONG>::max()) const {
    const LONG value = ToLong(values_[i]);
    if (value < low || value > high) Raise(Fault::kInvalidCall);
    return value;
  }

  /// An optional comparison mode: whether it is `vbTextCompare`.
  bool IgnoresCase(std::size_t i) const { return Has(i) && Whole(i, 0, 1) == 1; }

 private:
  std::span<Value> values_;
  RandomState& random_;
  const Allowance& allowance_;
};

/// A function checks its arguments from the last to the first. A Null that makes the result Null
/// does so only once the other arguments have passed.
struct Builtin {
  enum Treatment : BYTE {
    kPlain,          ///< An object among the arguments stands for its default value.
    kNullGivesNull,  ///< The same, and a first argument that is Null is the result once the
                     ///< function has checked the others, as it does with Empty in its place.
    kAsTheyAre,      ///< Objects and omitted arguments reach the function unchanged.
  };

  /// Checks the number of arguments and prepares them for `function`.
  Value Call(Arguments arguments) const;

  std::u16string_view name;
  UINT fewest, most;
  Value (*function)(Arguments);
  Treatment treatment = kPlain;
  bool gives_value = true;  ///< Else it may only be called as a statement.
};

/// The function of a name, in any case; null when there is none.
const Builtin* FindBuiltin(std::u16string_view name);

/// The value of a constant such as `vbCrLf`, in any case.
std::optional<Value> FindBuiltinConstant(std::u16string_view name);

std::span<const Builtin> ArrayFunctions();
std::span<const Builtin> ConversionFunctions();
std::span<const Builtin> DateFunctions();
std::span<const Builtin> MathFunctions();
std::span<const Builtin> StringFunctions();
std::span<const Builtin> TypeFunctions();

}  // namespace orvane::script
