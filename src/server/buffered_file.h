#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/system/byte_reader.h"
#include "server/exceptions.h"
#include "server/file.h"

namespace orvane {

/// Reads a file through a window, which turns many small reads into few system calls.
///
/// The window follows the way the file is read. It opens one page wide after a jump and doubles
/// while reading goes onward, so that a scan is quick and a look-up copies little.
class CBufferedFile {
 public:
  static constexpr std::size_t kLargestWindow = 64 * 1024;

  explicit CBufferedFile(CFile file);

  /// As it was when the file was opened.
  std::uint64_t GetLength() const { return length_; }

  const CFile& file() const { return file_; }

  /// Forgets what was read and takes the length anew, for a file written since.
  void Refresh() {
    length_ = file_.GetLength();
    window_size_ = 0;
  }

  /// Moving beyond the end is no error, but nothing can be read there.
  void Seek(std::uint64_t position) { position_ = position; }
  void Skip(std::uint64_t count) { position_ += count; }

  /// The next bytes, at most a window of them, not copied and valid until the next read. Throws
  /// `CArchiveException` when the file ends too early.
  std::span<const BYTE> Peek(std::size_t count) {
    if (Buffered().size() < count && Refill(count) < count) throw CArchiveException();
    return Buffered().first(count);
  }

  /// As `Peek`, and moves past them.
  std::span<const BYTE> Take(std::size_t count) {
    const std::span<const BYTE> bytes = Peek(count);
    Skip(count);
    return bytes;
  }

  /// The next value, stored little-endian. Throws as `Take` does.
  template <class T>
  T ReadValue() {
    return ByteReader(Take(sizeof(T))).Read<T>();
  }

  /// Fills the buffer and gives the number of bytes read, which is smaller only at the end.
  std::size_t Read(std::span<BYTE> buffer);

  /// Throws `CArchiveException` when the file ends too early.
  void ReadExactly(std::span<BYTE> buffer) {
    if (Read(buffer) != buffer.size()) throw CArchiveException();
  }

  /// The bytes left to read: what a stored size is held against before memory is taken for it.
  std::uint64_t GetRemaining() const { return length_ - std::min(position_, length_); }

 private:
  static constexpr std::size_t kSmallestWindow = 4 * 1024;

  /// What the window holds from the position on.
  std::span<const BYTE> Buffered() const {
    const std::uint64_t offset = position_ - window_start_;  // Huge before the window.
    if (offset > window_size_) return {};
    return {window_.get() + offset, window_size_ - offset};
  }

  /// Moves the window to the position, tries to get `wanted` bytes into it and gives its size.
  std::size_t Refill(std::size_t wanted);

  std::size_t ReadBeyondWindow(std::span<BYTE> buffer);

  CFile file_;
  std::uint64_t length_;
  std::uint64_t position_ = 0;
  std::unique_ptr<BYTE[]> window_;
  std::uint64_t window_start_ = 0;
  std::size_t window_size_ = 0;
  std::size_t reach_ = 0;  ///< How much the last refill asked for.
};

}  // namespace orvane
