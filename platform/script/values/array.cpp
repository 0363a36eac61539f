#include "platform/script/values/array.h"

#include <memory>

#include "platform/script/script_error.h"
#include "platform/script/values/conversions.h"
#include "platform/system/saturate.h"

namespace orvane::script {

void CheckArrayLength(std::size_t length) {
  if (length > kLongestArray) Raise(Fault::kOutOfMemory);
}

int Deeper(int depth) {
  constexpr int kDeepest = 32;
  if (depth >= kDeepest) Raise(Fault::kOutOfStackSpace);
  return depth + 1;
}

Array::Array(Sizing sizing, std::size_t size) : sizing_(sizing) {
  CheckArrayLength(size);
  values_.resize(size);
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

LONG Array::LowerBound() const {
  if (sizing_ == Sizing::kNotYet) Raise(Fault::kSubscriptOutOfRange);
  return lower_bound_;
}

LONG Array::UpperBound() const { return Saturate(LowerBound() + std::int64_t(size()) - 1); }

std::size_t Array::IndexOf(LONG subscript) const {
  const auto index = static_cast<std::size_t>(std::int64_t{subscript} - lower_bound_);
  if (index >= size()) Raise(Fault::kSubscriptOutOfRange);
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

void Array::Resize(std::size_t size, bool preserve) {
  if (IsFixed() || IsShared()) Raise(Fault::kArrayLocked);
  CheckArrayLength(size);
  if (!preserve) Erase();
  holds_bytes_ ? bytes_.resize(size) : values_.resize(size);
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
  if (!IsFixed()) copy->sizing_ = sizing_;
  for (Value& element : copy->values_) {
    if (element.Is(Type::kArray)) element = Value::Of(element.array().Copy(Deeper(depth), copied));
  }
  return copy;
}

}  // namespace orvane::script
