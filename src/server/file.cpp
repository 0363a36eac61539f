/*
 * Wraps one descriptor and turns failed system calls into CFileException with their errno. Calls
 * go through Checked, which repeats them after a signal, except for close. The object owns its
 * descriptor, and kClosed marks one that was given away or closed, so that it is not closed twice.
 * ReadAt carries its own position and leaves alone the one that Write and Seek share.
 */
#include "server/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/system/path.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

constexpr int kClosed = -1;

/// The result of a system call, which is made again when a signal interrupts it.
auto Checked(auto system_call) {
  for (;;) {
    const auto result = system_call();
    if (result >= 0) return result;
    if (errno != EINTR) throw CFileException(errno);
  }
}

struct stat StatusOf(int descriptor) {
  struct stat status;
  Checked([&] { return fstat(descriptor, &status); });
  return status;
}

}  // namespace

CFile::CFile(std::string_view path, int flags) {
  const std::string native = NativePath(path);
  descriptor_ = Checked([&] { return open(native.c_str(), flags | O_CLOEXEC, 0666); });
}

CFile CFile::Open(std::string_view path) {
  CFile file(path, O_RDONLY | O_NONBLOCK);
  // Opening a pipe without blocking returns at once, and this test then rejects it; the throw
  // closes the descriptor.
  if (!S_ISREG(StatusOf(file.descriptor_).st_mode)) throw CFileException(EINVAL);
  return file;
}

CFile CFile::CreateNew(std::string_view path) { return CFile(path, O_WRONLY | O_CREAT | O_EXCL); }

CFile::CFile(CFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kClosed)) {}

CFile& CFile::operator=(CFile&& other) noexcept {
  // The old descriptor moves to other, whose destructor closes it.
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

CFile::~CFile() {
  if (descriptor_ != kClosed) close(descriptor_);
}

std::uint64_t CFile::GetLength() const { return StatusOf(descriptor_).st_size; }

std::int64_t CFile::GetLastWriteTime() const { return StatusOf(descriptor_).st_mtime; }

FileVersion CFile::GetVersion() const { return FileVersion::Of(StatusOf(descriptor_)); }

std::size_t CFile::ReadAt(std::uint64_t position, std::span<BYTE> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const auto count = Checked([&] {
      return pread(descriptor_, &buffer[done], buffer.size() - done,
                   static_cast<off_t>(position + done));
    });
    if (count == 0) break;
    done += count;
  }
  return done;
}

std::vector<BYTE> CFile::ReadAll() const {
  std::vector<BYTE> bytes(GetLength());
  // Cuts off the zeros left at the end when the file shrank after GetLength; growth since then is
  // not read.
  bytes.resize(ReadAt(0, bytes));
  return bytes;
}

void CFile::Write(std::span<const BYTE> bytes) {
  while (!bytes.empty()) {
    // write may take less than it is given: of 10 bytes with 4 taken, the last 6 go round again.
    bytes = bytes.subspan(Checked([&] { return write(descriptor_, bytes.data(), bytes.size()); }));
  }
}

void CFile::Seek(std::uint64_t position) {
  Checked([&] { return lseek(descriptor_, static_cast<off_t>(position), SEEK_SET); });
}

void CFile::Sync() {
  Checked([&] { return fsync(descriptor_); });
}

void CFile::SetPermissions(unsigned permissions) {
  Checked([&] { return fchmod(descriptor_, permissions); });
}

void CFile::Close() {
  // The descriptor is given up before the result is known: Linux frees it even when close fails,
  // and a second try could close another file.
  if (descriptor_ != kClosed && close(std::exchange(descriptor_, kClosed)) != 0) {
    throw CFileException(errno);
  }
}

}  // namespace orvane
