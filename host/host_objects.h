#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

// The objects that the host offers to scripts.

namespace orvane {

/// `Server`, with `CreateObject`.
ComPtr<IDispatch> MakeServerObject();

/// `Response`, with `BinaryWrite`.
ComPtr<IDispatch> MakeResponseObject(std::ostream& output);

/// `WScript`, with `Echo`, `Arguments` and `Quit`, which hands its exit code to `quit`.
ComPtr<IDispatch> MakeWScriptObject(std::ostream& output, std::span<const std::string> arguments,
                                    std::function<void(int)> quit);

}  // namespace orvane
