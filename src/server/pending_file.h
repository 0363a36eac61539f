#pragma once

#include <string>
#include <string_view>

#include "server/file.h"

namespace orvane {

/// A file that is written under a new name beside its destination and takes that name only on
/// `Commit`. Until then an older file stays as it is, and a failure leaves nothing behind.
///
/// An older file is replaced only where writing it in place would have been allowed: it must be a
/// regular file that the process could open for writing. A link, a folder, a pipe or a device is
/// never replaced, nor a file that is read-only to the process. The new file takes the older one's
/// permissions.
class CPendingFile {
 public:
  /// Creates the new file. Throws `CFileException`, also when the destination may not be replaced.
  explicit CPendingFile(std::string_view destination);
  CPendingFile(const CPendingFile&) = delete;
  CPendingFile& operator=(const CPendingFile&) = delete;
  ~CPendingFile();

  /// Where the new file is. It has the destination's extension, which some libraries go by.
  const std::string& path() const { return path_; }

  /// The new file, open for writing.
  CFile& file() { return file_; }

  /// Closes the new file, on the disk before it replaces an older one, and checks the destination
  /// again. Throws `CFileException`.
  void Complete();

  /// Completes the file if need be, and gives it the destination's name. Throws `CFileException`.
  void Commit();

 private:
  std::string path_;
  std::string native_path_;
  std::string native_destination_;
  CFile file_;
  bool completed_ = false;
  bool committed_ = false;
};

}  // namespace orvane
