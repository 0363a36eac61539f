#pragma once

#include <algorithm>
#include <array>
#include <new>

#include "server/class_factory.h"
#include "server/server_object.h"

namespace orvane {

/// The descriptions and the factories of a list of `CServerObject` classes.
template <class... Classes>
class CClassTable {
 public:
  static constexpr std::array kInfos{&Classes::kClass...};

  /// Null for a class that is not in the table.
  static CClassFactory* Find(const CLSID& clsid) {
    static constinit std::array factories{CClassFactory(Classes::kClass, Create<Classes>)...};
    const auto found = std::ranges::find_if(
        factories, [&](const CClassFactory& factory) { return factory.info().clsid == clsid; });
    return found == factories.end() ? nullptr : &*found;
  }

 private:
  template <class T>
  static ComPtr<IUnknown> Create(IUnknown* outer, bool with_marshaler) {
    auto [own_unknown, object] = MakeAggregated<T>(outer);
    if (with_marshaler && FAILED(object->AggregateMarshaler())) throw std::bad_alloc();
    return own_unknown;
  }
};

}  // namespace orvane
