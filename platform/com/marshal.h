#pragma once

#include "platform/com/unknown.h"

namespace orvane {

inline constexpr CLSID CLSID_InProcFreeMarshaler = Guid("{0000033A-0000-0000-C000-000000000046}");

/// Tells how an object's pointers pass between threads. There are no apartments or streams here,
/// so of its operations only the question for the kind of marshaler has a use.
struct IMarshal : IUnknown {
  static constexpr IID kIid = Guid("{00000003-0000-0000-C000-000000000046}");

  virtual HRESULT GetUnmarshalClass(const IID& iid, void* object, DWORD context, void* reserved,
                                    DWORD flags, CLSID* clsid) = 0;
};

/// An object to aggregate, whose `IMarshal` says that any thread may use `outer` directly.
HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler);

}  // namespace orvane
