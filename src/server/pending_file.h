#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// A file that is written under a temporary name beside its destination and takes that name only
/// on `Commit`. Until then an older file stays as it is, and a failure leaves nothing behind.
class CPendingFile {
 public:
  explicit CPendingFile(std::string_view destination);
  CPendingFile(const CPendingFile&) = delete;
  CPendingFile& operator=(const CPendingFile&) = delete;
  ~CPendingFile();

  /// Where to write. It has the destination's extension, which some libraries go by.
  const std::string& path() const { return path_; }

  /// Renames the file, which the writer has closed. Throws `CFileException`.
  void Commit();

 private:
  std::string path_;
  std::string native_path_;
  std::string native_destination_;
};

}  // namespace orvane
