#pragma once

#include <optional>

#include "platform/ado/ado.h"
#include "platform/com/com_ptr.h"

// Reading ADO objects, which may be anyone's. A call that fails, or is made on null, gives nothing.

namespace orvane {

/// A property that is a number or an enumeration value.
template <class Interface, class Value>
std::optional<Value> ReadAdoNumber(Interface* object, HRESULT (Interface::*get)(Value*)) {
  Value value{};
  return object && SUCCEEDED((object->*get)(&value)) ? std::optional(value) : std::nullopt;
}

template <class Interface>
std::optional<Variant> ReadAdoVariant(Interface* object, HRESULT (Interface::*get)(VARIANT*)) {
  std::optional<Variant> value(std::in_place);
  if (!object || FAILED((object->*get)(&*value))) value.reset();
  return value;
}

/// Nothing for Null, too.
std::optional<Variant> ConvertAdoValue(std::optional<Variant> value, VARTYPE type);

/// Whether two bookmarks of one recordset mark the same row.
bool IsSameBookmark(const VARIANT& a, const VARIANT& b);

}  // namespace orvane
