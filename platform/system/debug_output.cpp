#include "platform/system/debug_output.h"

#include <cstdio>

namespace orvane {

void OutputDebugString(std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace orvane
