#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "image/output_stream.h"
#include "server/file.h"

namespace orvane {

/// Writes a file in place, and deletes it again unless `Commit` succeeds.
class CFileOutputStream final : public COutputStream {
 public:
  /// Makes or empties the file. Throws `CFileException`.
  explicit CFileOutputStream(std::string_view path);
  ~CFileOutputStream();

  bool Write(std::span<const BYTE> bytes) noexcept override;
  bool Flush() noexcept override { return true; }

  /// Closes the file and keeps it. Throws `CFileException`.
  void Commit();

 private:
  std::filesystem::path native_path_;
  CFile file_;
  bool committed_ = false;
};

}  // namespace orvane
