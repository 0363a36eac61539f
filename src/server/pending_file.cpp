#include "server/pending_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/system/code_page.h"
#include "platform/system/guid.h"
#include "platform/system/path.h"
#include "platform/system/scope_exit.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {
namespace {

constexpr std::string_view kPrefix = "pending-";

/// As `UuidToString` writes them.
constexpr std::string_view kIdentifierForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

/// Were a remover to take the lock of a new file before its writer, the writer would find the
/// file gone and start again under another name; twice in a row is not met by chance.
constexpr int kMostAttempts = 3;

/// The permissions of the file that is to be replaced, or none when there is no such file. Throws
/// when it may not be replaced: when it is read-only to everyone, which binds root too, and when
/// the process could not open it for writing as an in-place writer would (it is not emptied).
std::optional<unsigned> ReplaceablePermissions(const std::string& native_path) {
  struct stat status;
  if (lstat(native_path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw CFileException(errno);
  }
  if (!S_ISREG(status.st_mode)) throw CFileException(EINVAL);
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw CFileException(EACCES);
  // Without blocking and without following, in case another file has taken its place since.
  const int descriptor =
      open(native_path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) throw CFileException(errno);
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  close(descriptor);
  if (!regular) throw CFileException(EINVAL);
  return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

/// Opens a file for its lock alone: never a link, and never waiting for a pipe's other end.
int OpenForLock(const std::string& native_path) {
  return open(native_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// The longest name that the folder allows, in bytes.
std::size_t LongestName(const std::string& native_path) {
  const std::string folder = native_path.substr(0, native_path.rfind('/') + 1);
  const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

/// A new name beside the destination.
std::string PendingPath(std::string_view destination, const std::string& native_destination) {
  const std::string name = std::string(kPrefix) + UuidToString(UuidCreate());
  const std::string extension = GetFileExtension(destination);
  const bool fits = name.size() + AnsiToUtf8(extension).size() <= LongestName(native_destination);
  return GetFileDirectory(destination) + name + (fits ? extension : "");
}

}  // namespace

CPendingFile::Lock::Lock(Lock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

CPendingFile::Lock& CPendingFile::Lock::operator=(Lock&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

CPendingFile::Lock::~Lock() {
  if (descriptor_ >= 0) close(descriptor_);
}

struct CPendingFile::Created {
  std::string path, native_path, native_destination;
  CFile file;
  Lock lock;
};

CPendingFile::CPendingFile(std::string_view destination) : CPendingFile(Create(destination)) {}

CPendingFile::CPendingFile(Created created)
    : path_(std::move(created.path)),
      native_path_(std::move(created.native_path)),
      native_destination_(std::move(created.native_destination)),
      file_(std::move(created.file)),
      lock_(std::move(created.lock)) {}

/// Refuses before anything is written, so that no work is done in vain. The file is locked once it
/// exists; when a remover took it first, it is gone by then.
CPendingFile::Created CPendingFile::Create(std::string_view destination) {
  std::string native_destination = NativePath(destination);
  ReplaceablePermissions(native_destination);
  for (int attempt = 1;; ++attempt) {
    std::string path = PendingPath(destination, native_destination);
    std::string native_path = NativePath(path);
    CFile file = CFile::CreateNew(path);
    bool kept = false;
    const ScopeExit remove([&] {
      if (!kept) unlink(native_path.c_str());
    });
    Lock lock(OpenForLock(native_path));
    const int descriptor = lock.descriptor();
    struct stat locked;
    if (descriptor >= 0) {
      // A file system without locks leaves its pending files to their writers alone.
      while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) continue;
      const FileVersion created = file.GetVersion();
      if (fstat(descriptor, &locked) != 0 || locked.st_dev != created.device ||
          locked.st_ino != created.inode) {
        throw CFileException(EAGAIN);
      }
    } else if (errno != ENOENT) {
      throw CFileException(errno);
    }
    if (descriptor >= 0 && locked.st_nlink > 0) {
      kept = true;
      return {std::move(path), std::move(native_path), std::move(native_destination),
              std::move(file), std::move(lock)};
    }
    if (attempt == kMostAttempts) throw CFileException(EAGAIN);
  }
}

CPendingFile::~CPendingFile() {
  if (!committed_) unlink(native_path_.c_str());
}

void CPendingFile::Complete() {
  if (completed_) return;
  if (const std::optional<unsigned> permissions = ReplaceablePermissions(native_destination_)) {
    // Else a crash soon after the renaming could leave neither the older file nor this one.
    file_.SetPermissions(*permissions);
    file_.Sync();
  }
  file_.Close();
  completed_ = true;
}

void CPendingFile::Commit() {
  Complete();
  if (std::rename(native_path_.c_str(), native_destination_.c_str()) != 0) {
    throw CFileException(errno);
  }
  committed_ = true;
  lock_ = Lock();
}

bool IsPendingFileName(std::string_view name) {
  if (!name.starts_with(kPrefix)) return false;
  name.remove_prefix(kPrefix.size());
  if (name.size() < kIdentifierForm.size()) return false;
  for (std::size_t i = 0; i < kIdentifierForm.size(); ++i) {
    const char c = name[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (kIdentifierForm[i] == '-' ? c != '-' : !hex) return false;
  }
  name.remove_prefix(kIdentifierForm.size());
  return name.empty() || name.front() == '.';
}

bool RemoveAbandonedPendingFile(const std::string& native_path) {
  // What is no regular file was not written by a writer of ours; a device is not even opened.
  struct stat opened, named;
  if (lstat(native_path.c_str(), &named) != 0) return errno == ENOENT;
  if (!S_ISREG(named.st_mode)) return true;
  const int descriptor = OpenForLock(native_path);
  if (descriptor < 0) return errno == ENOENT || errno == ELOOP;
  bool done = true;
  if (fstat(descriptor, &opened) != 0) {
    done = false;
  } else if (!S_ISREG(opened.st_mode)) {
    // Another file took its place.
  } else if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    done = errno == EWOULDBLOCK;  // A writer holds it.
  } else if (lstat(native_path.c_str(), &named) == 0 && IsSameFile(opened, named)) {
    done = unlink(native_path.c_str()) == 0 || errno == ENOENT;
  }
  const int error = errno;
  close(descriptor);
  errno = error;
  return done;
}

}  // namespace orvane
