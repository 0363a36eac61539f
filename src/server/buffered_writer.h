#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "server/file.h"
#include "server/pending_file.h"

namespace orvane {

/// Writes a pending file in large blocks. Whatever fails throws `CFileException`.
class CBufferedWriter {
 public:
  explicit CBufferedWriter(std::string_view destination);

  std::uint64_t GetLength() const { return flushed_ + buffer_.size(); }

  void Write(std::span<const BYTE> bytes);

  /// Replaces bytes of one earlier `Write`, such as a size that was not known then.
  void Overwrite(std::uint64_t position, std::span<const BYTE> bytes);

  /// Completes the file, still under its temporary name.
  void Close();

  /// Gives the closed file its name.
  void Commit() { pending_.Commit(); }

 private:
  void Flush();

  CPendingFile pending_;
  std::uint64_t flushed_ = 0;
  std::vector<BYTE> buffer_;
};

}  // namespace orvane
