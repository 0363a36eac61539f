#include "server/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/system/guid.h"
#include "platform/system/path.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {
namespace {

/// The permissions of the file that is to be replaced, or none when there is no such file. Throws
/// when it may not be replaced: when it is read-only to everyone, which binds root too, and when
/// the process could not open it for writing as an in-place writer would (it is not emptied).
std::optional<unsigned> ReplaceablePermissions(const std::string& native_path) {
  struct stat status;
  if (lstat(native_path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw CFileException();
  }
  if (!S_ISREG(status.st_mode)) throw CFileException();
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw CFileException();
  // Without blocking and without following, in case another file has taken its place since.
  const int descriptor =
      open(native_path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) throw CFileException();
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  close(descriptor);
  if (!regular) throw CFileException();
  return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

/// Refuses before anything is written, so that no work is done in vain.
CFile CreateReplacement(const std::string& native_destination, std::string_view path) {
  ReplaceablePermissions(native_destination);
  return CFile::CreateNew(path);
}

}  // namespace

CPendingFile::CPendingFile(std::string_view destination)
    : path_(GetFileDirectory(destination) + "pending-" + UuidToString(UuidCreate()) +
            GetFileExtension(destination)),
      native_path_(NativePath(path_)),
      native_destination_(NativePath(destination)),
      file_(CreateReplacement(native_destination_, path_)) {}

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
    throw CFileException();
  }
  committed_ = true;
}

}  // namespace orvane
