#pragma once

#include <utility>
#include <vector>

#include "platform/com/com_ptr.h"

namespace orvane {

/// An array that owns one reference to each element.
template <class Interface>
using CInterfaceArray = std::vector<ComPtr<Interface>>;

/// Whether a caller's index names an element of a collection.
constexpr bool IsValidIndex(LONG index, const auto& collection) {
  return index >= 0 && std::cmp_less(index, collection.size());
}

}  // namespace orvane
