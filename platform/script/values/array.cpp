#include "platform/script/values/array.h"

#include <algorithm>
#include <memory>

#include "platform/script/script_error.h"
#include "platform/script/values/conversions.h"
#include "platform/system/saturate.h"

namespace orvane::script {

void CheckArrayLength(std::size_t length) {
  if (length > kLongestArray) Raise(Fault::kOutOfMemory);
}

std::size_t ElementCount(std::span<const std::size_t> extents) {
  if (extents.empty()) return 0;
  std::size_t count = 1;
  for (const std::size_t extent : extents) {
    CheckArrayLength(extent);
    CheckArrayLength(count *= extent);
  }
  return count;
}

int Deeper(int depth) {
  constexpr int kDeepest = 32;
  if (depth >= kDeepest) Raise(Fault::kOutOfStackSpace);
  return depth + 1;
}

Array::Array(Sizing sizing, std::span<const std::size_t> extents) : sizing_(sizing) {
  values_.resize(ElementCount(extents));
  if (extents.size() > 1) extents_.assign(extents.begin(), extents.end());
}

Array::Array(std::vector<Value> values, LONG lower_bound)
    : values_(std::move(values)), lower_bound_(lower_bound) {}

Array::Array(std::span<const BYTE> bytes, LONG lower_bound)
    : bytes_(bytes.begin(), bytes.end()), lower_bound_(lower_bound), holds_bytes_(true) {}

// Inner arrays join a list instead of being freed by recursion, however deep they lie.
void Array::Release() {
  if (--references_ > 0) return;
  for (Array* pending = this; pending;) {
    const std::unique_ptr<Array> array(std::exchange(pending, pending->next_to_free_));
    for (Value& element : array->values_) {
      if (!element.Is(Type::kArray) || element.array().IsShared()) continue;
      element.array().next_to_free_ = std::exchange(pending, &element.array());
      pending->AddRef();
      element = {};
    }
  }
}

std::size_t Array::Extent(LONG dimension) const {
  if (sizing_ == Sizing::kNotYet || dimension < 1 ||
      std::cmp_greater(dimension, DimensionCount())) {
    Raise(Fault::kSubscriptOutOfRange);
  }
  return extents_.empty() ? size() : extents_[dimension - 1];
}

LONG Array::LowerBound(LONG dimension) const {
  Extent(dimension);
  return lower_bound_;
}

LONG Array::UpperBound(LONG dimension) const {
  return Saturate(lower_bound_ + std::int64_t(Extent(dimension)) - 1);
}

std::size_t Array::IndexOf(std::span<Value> subscripts) const {
  if (subscripts.size() != DimensionCount()) Raise(Fault::kSubscriptOutOfRange);
  const auto place = [&](std::size_t i, LONG lower_bound, std::size_t extent) {
    const auto position =
        static_cast<std::size_t>(std::int64_t{ToLong(subscripts[i].Target())} - lower_bound);
    if (position >= extent) Raise(Fault::kSubscriptOutOfRange);
    return position;
  };
  if (extents_.empty()) return place(0, lower_bound_, size());
  std::size_t index = 0;
  for (std::size_t i = extents_.size(); i-- > 0;) {
    index = index * extents_[i] + place(i, 0, extents_[i]);
  }
  return index;
}

Value Array::Get(std::size_t index) const {
  return holds_bytes_ ? Value::Whole(Type::kByte, bytes_[index]) : values_[index];
}

void Array::Set(std::size_t index, Value value) {
  if (holds_bytes_) {
    bytes_[index] = static_cast<BYTE>(Convert(value, VT_UI1).whole());
  } else {
    values_[index] = Unshared(std::move(value));
  }
}

bool Array::KeepsAllButLast(std::span<const std::size_t> extents) const {
  if (sizing_ == Sizing::kNotYet) return true;
  if (extents.size() != DimensionCount()) return false;
  return extents.size() == 1 || std::ranges::equal(extents.first(extents.size() - 1),
                                                   std::span(extents_).first(extents_.size() - 1));
}

void Array::Resize(std::span<const std::size_t> extents, bool preserve) {
  if (IsFixed() || IsShared()) Raise(Fault::kArrayLocked);
  const std::size_t count = ElementCount(extents);
  if (preserve && !KeepsAllButLast(extents)) Raise(Fault::kSubscriptOutOfRange);
  if (!preserve) Erase();
  holds_bytes_ ? bytes_.resize(count) : values_.resize(count);
  extents_.assign(extents.begin(), extents.size() > 1 ? extents.end() : extents.begin());
  sizing_ = Sizing::kDynamic;
}

void Array::Erase() {
  if (IsFixed()) {
    for (Value& element : values_) element = {};
    return;
  }
  if (IsShared()) Raise(Fault::kArrayLocked);
  values_ = std::vector<Value>();
  bytes_ = std::vector<BYTE>();
  extents_ = std::vector<std::size_t>();
  holds_bytes_ = false;
  lower_bound_ = 0;
  sizing_ = Sizing::kNotYet;
}

ComPtr<Array> Array::Copy() const {
  std::size_t copied = 0;
  return Copy(0, copied);
}

ComPtr<Array> Array::Copy(int depth, std::size_t& copied) const {
  if (holds_bytes_) return MakeRef<Array>(bytes(), lower_bound_);
  CheckArrayLength(copied += size());
  ComPtr<Array> copy = MakeRef<Array>(values_, lower_bound_);
  copy->extents_ = extents_;
  if (!IsFixed()) copy->sizing_ = sizing_;
  for (Value& element : copy->values_) {
    if (element.Is(Type::kArray)) element = Value::Of(element.array().Copy(Deeper(depth), copied));
  }
  return copy;
}

}  // namespace orvane::script
