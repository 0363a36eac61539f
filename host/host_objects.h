#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

// The objects that the host offers to scripts.

namespace orvane {

/// Whether `Server.CreateObject` may create an object of the class.
using ClassFilter = std::function<bool(const CLSID&)>;

/// `Server`, with `CreateObject` of any registered class, or only of those that `creates` allows:
/// any other is `CLASS_E_CLASSNOTAVAILABLE`.
ComPtr<IDispatch> MakeServerObject(ClassFilter creates = nullptr);

/// `Response`, with `BinaryWrite`.
ComPtr<IDispatch> MakeResponseObject(std::ostream& output);

/// `WScript`, with `Echo`, `Arguments` and `Quit`, which hands its exit code to `quit`.
ComPtr<IDispatch> MakeWScriptObject(std::ostream& output, std::span<const std::string> arguments,
                                    std::function<void(int)> quit);

}  // namespace orvane
