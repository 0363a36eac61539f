#pragma once

#include "platform/script/values/value.h"

// Values as objects take and give them.

namespace orvane::script {

/// The type of the `VARIANT` that stands for the value.
VARTYPE VarTypeOf(const Value& value);

/// A `VARIANT` that lasts as long as the value and is not to be cleared. Not for arrays.
VARIANT Borrow(const Value& value);

Variant ToVariant(const Value& value);

/// Takes the value out of a `Variant`. A number of a type that the language lacks becomes a Long
/// when it is whole and fits, else a Double.
Value FromVariant(Variant&& variant);

}  // namespace orvane::script
