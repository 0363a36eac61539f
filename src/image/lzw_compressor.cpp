/*
 * Turns bytes into packed LZW codes, carrying the unfinished string in `prefix_` from one
 * `Compress` call to the next. Each mismatch goes through `EndString`, which writes a code and
 * then extends or resets the table. `Finish` adds the pending string, the end code and the
 * leftover bits.
 */
#include "image/lzw_compressor.h"

namespace orvane {

CLzwCompressor::CLzwCompressor() { OutputCode(kClearCode); }

void CLzwCompressor::Compress(std::span<const BYTE> bytes) {
  if (bytes.empty()) return;
  Code string = prefix_.value_or(bytes.front());
  for (const BYTE next : bytes.subspan(prefix_ ? 0 : 1)) {
    if (const std::optional<Code> longer = table_.Lookup(string, next)) {
      string = *longer;
    } else {
      EndString(string, next);
      string = next;
    }
  }
  prefix_ = string;
}

std::span<const BYTE> CLzwCompressor::Finish() {
  if (prefix_) OutputCode(*prefix_);
  OutputCode(kEndCode);
  if (held_count_ > 0) output_.push_back(static_cast<BYTE>(held_bits_));
  return output_;
}

void CLzwCompressor::EndString(Code string, BYTE next) {
  OutputCode(string);
  if (next_code_ < CLzwHashTable::kReservedCode) {
    // Storing 511 makes `next_code_` 512, yet the following code still takes 9 bits.
    table_.Insert(string, next, next_code_++);
  } else {
    StartOver();
  }
}

void CLzwCompressor::StartOver() {
  // Goes out before the width is reset, since a decoder reads it at the old one.
  OutputCode(kClearCode);
  table_.Clear();
  next_code_ = kFirstStringCode;
  code_bits_ = kFirstCodeBits;
}

void CLzwCompressor::OutputCode(Code code) {
  // At most 7 bits are held over, so a 12-bit code makes 19.
  held_bits_ |= code << held_count_;
  for (held_count_ += code_bits_; held_count_ >= 8; held_count_ -= 8) {
    output_.push_back(static_cast<BYTE>(held_bits_));
    held_bits_ >>= 8;
  }
  // A decoder learns each string one code late, so it widens only after this code.
  if (next_code_ >= Code{1} << code_bits_) ++code_bits_;
}

}  // namespace orvane
