#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/script/values/value.h"

namespace orvane::script {

inline constexpr std::size_t kLongestArray = 1 << 22;

/// Raises "Out of memory" for a length that no array of values may have.
void CheckArrayLength(std::size_t length);

/// The elements of an array of dimensions of these sizes. Raises "Out of memory" for too many.
std::size_t ElementCount(std::span<const std::size_t> extents);

/// The depth of the arrays inside an array at `depth`. Raises an error when that is too deep for
/// a function that follows them by recursion.
int Deeper(int depth);

/// An array of values of one or more dimensions, or of bytes as objects give them. The first
/// subscript varies fastest from one element to the next, so `For Each` takes them in that order
/// and `ReDim Preserve` can change only the last dimension. Only an array of one dimension, which
/// objects may give, has a lower bound other than 0.
///
/// One variable or element owns it, since assignment stores what `Unshared` gives. Any further
/// reference is that of an operand, a loop or an argument, and locks its size while it lasts.
class Array {
 public:
  enum class Sizing : BYTE {
    kNotYet,  ///< Declared as `Dim a()`.
    kDynamic,
    kFixed,
  };

  /// No sizes for an array of no dimensions yet.
  Array(Sizing sizing, std::span<const std::size_t> extents);
  explicit Array(std::vector<Value> values, LONG lower_bound = 0);
  explicit Array(std::span<const BYTE> bytes, LONG lower_bound = 0);

  void AddRef() { ++references_; }
  void Release();

  bool holds_bytes() const { return holds_bytes_; }
  bool IsFixed() const { return sizing_ == Sizing::kFixed; }
  bool IsShared() const { return references_ > 1; }
  std::size_t size() const { return holds_bytes_ ? bytes_.size() : values_.size(); }
  std::span<Value> values() { return values_; }
  std::span<const BYTE> bytes() const { return bytes_; }
  bool HasOneDimension() const { return extents_.empty(); }

  /// These three raise "Subscript out of range" when there is no such thing. Dimensions count
  /// from 1.
  LONG LowerBound(LONG dimension = 1) const;
  LONG UpperBound(LONG dimension = 1) const;
  std::size_t IndexOf(std::span<Value> subscripts) const;

  Value Get(std::size_t index) const;
  void Set(std::size_t index, Value value);

  /// With `preserve` only the last dimension may change, unless there are none yet.
  void Resize(std::span<const std::size_t> extents, bool preserve);

  /// Empties the elements of a fixed array, and takes those of any other away.
  void Erase();

  /// A copy, of the arrays inside too.
  ComPtr<Array> Copy() const;

 private:
  ComPtr<Array> Copy(int depth, std::size_t& copied) const;
  std::size_t DimensionCount() const { return std::max<std::size_t>(extents_.size(), 1); }
  std::size_t Extent(LONG dimension) const;
  bool KeepsAllButLast(std::span<const std::size_t> extents) const;

  std::vector<Value> values_;
  std::vector<BYTE> bytes_;
  std::vector<std::size_t> extents_;  ///< Of each dimension, if there are more than one.
  LONG lower_bound_ = 0;
  Sizing sizing_ = Sizing::kDynamic;
  bool holds_bytes_ = false;
  UINT references_ = 0;
  Array* next_to_free_ = nullptr;
};

/// The value as a variable or an element may keep it: an array that has an owner is copied.
inline Value Unshared(Value value) {
  if (value.Is(Type::kArray) && value.array().IsShared()) return Value::Of(value.array().Copy());
  return value;
}

}  // namespace orvane::script
