#include "image/file_output_stream.h"

#include <system_error>

#include "platform/com/guard.h"
#include "platform/system/path.h"

namespace orvane {

CFileOutputStream::CFileOutputStream(std::string_view path)
    : native_path_(NativePath(path)), file_(CFile::Create(path)) {}

CFileOutputStream::~CFileOutputStream() {
  // A device or a pipe that refused the bytes is not ours to delete.
  std::error_code ignored;
  if (!committed_ && std::filesystem::is_regular_file(native_path_, ignored)) {
    std::filesystem::remove(native_path_, ignored);
  }
}

bool CFileOutputStream::Write(std::span<const BYTE> bytes) noexcept {
  return TryOr(false, [&] {
    file_.Write(bytes);
    return true;
  });
}

void CFileOutputStream::Commit() {
  file_.Close();
  committed_ = true;
}

}  // namespace orvane
