#pragma once

#include <span>
#include <string_view>

#include "platform/com/com_ptr.h"

namespace orvane {

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;

/// Finds a class by a name such as "Orvane.Map", in any case; else `CO_E_CLASSSTRING`.
HRESULT CLSIDFromProgID(std::u16string_view prog_id, CLSID* clsid);

/// Creates an object of one of the platform's classes, or of one whose module is registered.
/// A module that has served a class stays loaded until the process ends.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid,
                         void** object);

/// A class that the platform serves itself.
struct BuiltinClass {
  CLSID clsid;
  std::string_view prog_id;  ///< Empty for a class that scripts may not create.
  ComPtr<IUnknown> (*create)();
};

std::span<const BuiltinClass> BuiltinClasses();

}  // namespace orvane
