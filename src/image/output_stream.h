#pragma once

#include <span>

#include "platform/system/types.h"

namespace orvane {

/// Where an encoded image goes. A stream never throws: the C libraries call it.
class COutputStream {
 public:
  /// True when all the bytes were taken.
  [[nodiscard]] virtual bool Write(std::span<const BYTE> bytes) noexcept = 0;

  /// Passes on what the stream holds back.
  [[nodiscard]] virtual bool Flush() noexcept = 0;

 protected:
  ~COutputStream() = default;
};

}  // namespace orvane
