#pragma once

#include <span>
#include <vector>

#include "image/output_stream.h"
#include "platform/com/guard.h"

namespace orvane {

/// Collects the bytes in memory. A write fails only when that runs out.
class CMemOutputStream final : public COutputStream {
 public:
  bool Write(std::span<const BYTE> bytes) noexcept override {
    return TryOr(false, [&] {
      bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
      return true;
    });
  }

  bool Flush() noexcept override { return true; }

  std::span<const BYTE> bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
};

}  // namespace orvane
