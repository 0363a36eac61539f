#pragma once

#include "platform/system/types.h"

namespace orvane {

struct BoxFile {
  double left = 0, top = 0, right = 0, bottom = 0;
  LONG color = 0;
};

/// Reads the five numbers of a ".box" file. This lives in a library of its own, beside the
/// plug-in, as a plug-in's own dependencies do.
bool ReadBoxFile(const char* path, BoxFile& box);

}  // namespace orvane
