/*
 * Collects writes in memory and hands them to the pending file in blocks, with flushed_ marking
 * where the file's part ends and the buffer's begins.
 */
#include "server/buffered_writer.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

CBufferedWriter::CBufferedWriter(std::string_view destination) : pending_(destination) {}

void CBufferedWriter::Write(std::span<const BYTE> bytes) {
  // Flushing before the append, never midway, keeps each Write whole on one side of flushed_, so
  // Overwrite need not split.
  if (buffer_.size() >= kBlockSize) Flush();
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void CBufferedWriter::Overwrite(std::uint64_t position, std::span<const BYTE> bytes) {
  if (position >= flushed_) {
    std::ranges::copy(bytes, &buffer_[position - flushed_]);
    return;
  }
  CFile& file = pending_.file();
  file.Seek(position);
  file.Write(bytes);
  file.Seek(flushed_);
}

void CBufferedWriter::Close() {
  Flush();
  pending_.Complete();
}

void CBufferedWriter::Flush() {
  pending_.file().Write(buffer_);
  flushed_ += buffer_.size();
  buffer_.clear();
}

}  // namespace orvane
