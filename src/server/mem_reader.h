#pragma once

#include <algorithm>

#include "platform/system/byte_reader.h"
#include "server/data_stream.h"

namespace orvane {

/// A stream over borrowed bytes. A read past their end throws.
class CMemReader final : public CDataStream {
 public:
  explicit CMemReader(std::span<const BYTE> bytes) : reader_(bytes) {}

  std::size_t Read(std::span<BYTE> buffer) override {
    std::ranges::copy(reader_.Take(buffer.size()), buffer.begin());
    return buffer.size();
  }

  std::uint64_t GetRemaining() const override { return reader_.remaining(); }

 private:
  ByteReader reader_;
};

}  // namespace orvane
