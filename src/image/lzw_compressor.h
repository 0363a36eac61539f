#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/lzw_hash_table.h"
#include "platform/system/types.h"

namespace orvane {

/// LZW as GIF has it. The longest known string that the input goes on with is written as its code,
/// and that string with the next byte becomes known under a new code. Codes are packed from the low
/// bit up, and widen from 9 to 12 bits as they are used up; then the table is cleared.
class CLzwCompressor {
 public:
  static constexpr int kSymbolBits = 8;

  CLzwCompressor();

  /// Takes the next bytes. A string runs on from one call to the next.
  void Compress(std::span<const BYTE> bytes);

  /// Ends the input and gives the packed codes, which live as long as the compressor.
  std::span<const BYTE> Finish();

 private:
  using Code = CLzwHashTable::Code;
  static constexpr Code kClearCode = 1 << kSymbolBits;
  static constexpr Code kEndCode = kClearCode + 1;
  static constexpr Code kFirstStringCode = kEndCode + 1;
  static constexpr int kFirstCodeBits = kSymbolBits + 1;

  void EndString(Code string, BYTE next);
  void StartOver();
  void OutputCode(Code code);

  CLzwHashTable table_;
  Code next_code_ = kFirstStringCode;
  int code_bits_ = kFirstCodeBits;

  /// The string read so far; none before the first byte.
  std::optional<Code> prefix_;

  std::uint32_t held_bits_ = 0;
  int held_count_ = 0;
  std::vector<BYTE> output_;
};

}  // namespace orvane
