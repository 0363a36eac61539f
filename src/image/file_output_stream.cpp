/*
 * Appends bytes to the pending file and reports a thrown failure as false.
 */
#include "image/file_output_stream.h"

#include "platform/com/guard.h"

namespace orvane {

bool CFileOutputStream::Write(std::span<const BYTE> bytes) noexcept {
  return TryOr(false, [&] {
    pending_.file().Write(bytes);
    return true;
  });
}

}  // namespace orvane
