#pragma once

#include <vector>

#include "platform/com/member_table.h"

namespace orvane::test {

/// One function of a member, with the flag that asks `Invoke` for it.
struct Operation {
  const Member& member;
  const Function& function;
  WORD flag;
};

/// Every function that the object's type information describes.
std::vector<Operation> OperationsOf(IDispatch& object);

/// The values that the parameters of an operation are given.
class Arguments {
 public:
  /// The objects that may be passed: for each interface, the first that has it is a sound one.
  explicit Arguments(std::vector<Variant> objects) : objects_(std::move(objects)) {}

  /// Values with which the operation does its work, so that one hostile value gets far.
  std::vector<Variant> Ordinary(const Operation& operation) const;

  /// The worst values of the parameter's type, some of other types, and `relative`: the object
  /// that is called, or one that may own it.
  std::vector<Variant> Hostile(const Operation& operation, std::size_t index,
                               const Variant& relative) const;

 private:
  std::vector<Variant> ObjectsFor(const Parameter& parameter) const;

  std::vector<Variant> objects_;
};

}  // namespace orvane::test
