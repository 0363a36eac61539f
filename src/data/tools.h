#pragma once

#include "server/server_object.h"
#include "typelib/tools.h"

namespace orvane {

class CTools final : public CServerObject<kToolsClass, ITools> {
 public:
  /// No host hands us an output object, so there is nowhere to write a file to.
  HRESULT WriteFile(BSTR, VARIANT_BOOL* result) override { return Return(result, false); }

  HRESULT BuildIndex(BSTR filename, LONG depth, VARIANT_BOOL* result) override;
  HRESULT GetUniqueString(BSTR* result) override;
  HRESULT RemoveTempFiles(BSTR folder, LONG minutes, BSTR* error_text) override;
};

}  // namespace orvane
