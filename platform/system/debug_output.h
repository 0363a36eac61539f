#pragma once

#include <string_view>

namespace orvane {

/// Writes to the debugger output, which is standard error.
void OutputDebugString(std::string_view text);

}  // namespace orvane
