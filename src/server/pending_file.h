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
///
/// The new name is "pending-", a new unique identifier and the destination's extension, which some
/// libraries go by; the extension is left out where the name would pass the longest that the
/// folder allows. A writer holds a lock on its file until it has the destination's name, so that
/// one left behind by a process that was killed can be told from one still being written.
class CPendingFile {
 public:
  /// Creates the new file. Throws `CFileException`, also when the destination may not be replaced.
  explicit CPendingFile(std::string_view destination);
  CPendingFile(const CPendingFile&) = delete;
  CPendingFile& operator=(const CPendingFile&) = delete;
  ~CPendingFile();

  /// Where the new file is.
  const std::string& path() const { return path_; }

  /// The new file, open for writing.
  CFile& file() { return file_; }

  /// Closes the new file, on the disk before it replaces an older one, and checks the destination
  /// again. Throws `CFileException`.
  void Complete();

  /// Completes the file if need be, and gives it the destination's name. Throws `CFileException`.
  void Commit();

 private:
  /// A descriptor that holds the lock, apart from the file, which is closed before it is renamed.
  class Lock {
   public:
    explicit Lock(int descriptor = -1) : descriptor_(descriptor) {}
    Lock(Lock&& other) noexcept;
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();

    /// Negative when the file could not be opened.
    int descriptor() const { return descriptor_; }

   private:
    int descriptor_;
  };

  struct Created;

  explicit CPendingFile(Created created);
  static Created Create(std::string_view destination);

  std::string path_;
  std::string native_path_;
  std::string native_destination_;
  CFile file_;
  Lock lock_;
  bool completed_ = false;
  bool committed_ = false;
};

/// Whether a file's name is one that `CPendingFile` gives.
bool IsPendingFileName(std::string_view name);

/// Deletes a pending file that no writer holds, in this process or in another: one left behind by
/// a writer that was killed, or ran out of room. One that a writer holds, or that is no longer a
/// pending file, stays. False, with `errno` set, when it could not be looked at or deleted.
bool RemoveAbandonedPendingFile(const std::string& native_path);

}  // namespace orvane
