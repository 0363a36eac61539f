/*
 * Reads the numbers in one chain, so a missing file or malformed number gives false.
 */
#include "box_file.h"

#include <fstream>

namespace orvane {

bool ReadBoxFile(const char* path, BoxFile& box) {
  return static_cast<bool>(std::ifstream(path) >> box.left >> box.top >> box.right >> box.bottom >>
                           box.color);
}

}  // namespace orvane
