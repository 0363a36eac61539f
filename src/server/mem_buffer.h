#pragma once

#include <span>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// Room that is used again for record after record. It grows, keeping its contents, and never
/// shrinks, so that a loop over records soon stops allocating.
template <class T = BYTE>
class CMemBuffer {
 public:
  std::span<T> GetBuffer(std::size_t count) {
    if (count > storage_.size()) storage_.resize(count);
    return {storage_.data(), count};
  }

  void Free() { storage_ = std::vector<T>(); }

 private:
  std::vector<T> storage_;
};

}  // namespace orvane
