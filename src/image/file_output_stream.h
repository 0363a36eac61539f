#pragma once

#include <span>
#include <string_view>

#include "image/output_stream.h"
#include "server/pending_file.h"

namespace orvane {

/// Writes a new file beside the destination, which replaces an older one only on `Commit`.
class CFileOutputStream final : public COutputStream {
 public:
  /// Throws `CFileException`, also when the destination is no file that may be replaced.
  explicit CFileOutputStream(std::string_view path) : pending_(path) {}

  bool Write(std::span<const BYTE> bytes) noexcept override;
  bool Flush() noexcept override { return true; }

  /// Completes the file and gives it its name. Throws `CFileException`.
  void Commit() { pending_.Commit(); }

 private:
  CPendingFile pending_;
};

}  // namespace orvane
