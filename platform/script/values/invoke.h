#pragma once

#include <span>

#include "platform/script/values/value.h"

namespace orvane::script {

inline constexpr WORD kReadOrCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

/// Calls a member of an object, and raises its error if it fails. The value of an assignment is the
/// last argument. An argument that is a reference receives what the object leaves in it.
Value Invoke(IDispatch& object, DISPID id, WORD flags, std::span<Value> arguments);

}  // namespace orvane::script
