#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/system/file_version.h"
#include "platform/system/types.h"

namespace orvane {

/// An open file, unbuffered. Whatever fails throws `CFileException`.
class CFile {
 public:
  /// For reading. Only a regular file opens: a pipe or a device could keep a request waiting.
  static CFile Open(std::string_view path);

  /// For writing, a file that did not exist: not even as a link. Its permissions are what the
  /// process's mask leaves of read and write for all.
  static CFile CreateNew(std::string_view path);

  CFile(CFile&& other) noexcept;
  CFile& operator=(CFile&& other) noexcept;
  ~CFile();

  std::uint64_t GetLength() const;

  /// In whole seconds since 1970.
  std::int64_t GetLastWriteTime() const;

  FileVersion GetVersion() const;

  /// Fills the buffer from a position; fewer bytes only at the end of the file.
  std::size_t ReadAt(std::uint64_t position, std::span<BYTE> buffer) const;

  /// The whole of a file that is small by its nature.
  std::vector<BYTE> ReadAll() const;

  /// Writes after what was written before.
  void Write(std::span<const BYTE> bytes);

  /// Makes the next `Write` begin at a position.
  void Seek(std::uint64_t position);

  /// Waits until what was written is on the disk.
  void Sync();

  /// Read, write and execute permissions, as `chmod` takes them.
  void SetPermissions(unsigned permissions);

  /// A file that was written is whole only when this has succeeded.
  void Close();

 private:
  CFile(std::string_view path, int flags);

  int descriptor_;
};

}  // namespace orvane
