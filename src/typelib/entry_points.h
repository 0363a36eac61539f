#pragma once

#include "platform/com/unknown.h"

// All that liborvane.so exports.

namespace orvane {

inline constexpr GUID LIBID_Orvane = Guid("{5C2EA2A0-4F5D-11D4-A1CF-C1BD8A54860E}");

extern "C" {

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object);

/// `S_OK` when no object lives and no client has locked the server.
HRESULT DllCanUnloadNow();

/// Enters the classes and the type library in the process's registry.
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();

/// Creates an object without the registry, and stores a reference to its dual interface.
BOOL CreateMapObject(const CLSID* clsid, void** object);
}

}  // namespace orvane
