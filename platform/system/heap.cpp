#include "platform/system/heap.h"

#include <cstdlib>
#include <mutex>

namespace orvane {

// The C library keeps up to twice the largest block that it has seen freed, so it is shown one,
// untouched. Unlike `mallopt`, this overrules no setting that the host has made.
void KeepHeapWarm() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr std::size_t kLargeBlock = 12 << 20;
    void* volatile block = std::malloc(kLargeBlock);
    std::free(block);
  });
}

}  // namespace orvane
