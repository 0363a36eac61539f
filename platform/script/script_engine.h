#pragma once

#include "platform/com/com_ptr.h"

namespace orvane {

/// A new VBScript engine, which has the interfaces `IActiveScript` and `IActiveScriptParse`.
ComPtr<IUnknown> CreateScriptEngine();

}  // namespace orvane
