#pragma once

#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace orvane {

struct IErrorInfo : IUnknown {
  static constexpr IID kIid = Guid("{1CF2B120-547D-101B-8E65-08002B2BD119}");

  virtual HRESULT GetGUID(GUID* guid) = 0;
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* file) = 0;
  virtual HRESULT GetHelpContext(DWORD* context) = 0;
};

struct ISupportErrorInfo : IUnknown {
  static constexpr IID kIid = Guid("{DF0B3D60-548F-101B-8E65-08002B2BD119}");

  virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;
};

/// Replaces the calling thread's error information; null clears it.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* error);

/// Takes the calling thread's error information. `S_FALSE` and null when there is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** error);

/// Sets new error information, without an identifier. Without memory it clears it.
void SetErrorInfo(std::u16string_view source, std::u16string_view description,
                  std::u16string_view help_file = {}, DWORD help_context = 0);

}  // namespace orvane
