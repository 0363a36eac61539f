#pragma once

#include <string>

namespace orvane {

/// The system's message for an `errno` value, with a line break at its end; empty when it has none.
std::string GetSystemErrorText(int code);

}  // namespace orvane
