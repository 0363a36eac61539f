/*
 * Serves reads from a window in memory and refills it from the file when it runs out. `Read` and
 * `ReadBeyondWindow` call each other, with `Refill` between them.
 */
#include "server/buffered_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvane {

CBufferedFile::CBufferedFile(CFile file)
    : file_(std::move(file)),
      length_(file_.GetLength()),
      window_(std::make_unique_for_overwrite<BYTE[]>(kLargestWindow)) {}

std::size_t CBufferedFile::Read(std::span<BYTE> buffer) {
  const std::span<const BYTE> buffered = Buffered();
  const std::size_t count = std::min(buffer.size(), buffered.size());
  std::copy_n(buffered.begin(), count, buffer.begin());
  position_ += count;
  return count == buffer.size() ? count : count + ReadBeyondWindow(buffer.subspan(count));
}

std::size_t CBufferedFile::ReadBeyondWindow(std::span<BYTE> buffer) {
  // Up to 16 KiB goes through the window; more is read straight into the caller's buffer.
  if (buffer.size() <= kLargestWindow / 4) {
    // Cut to what the refill got, so the nested `Read` is met from the window and the recursion
    // ends, even at the end of the file.
    return Read(buffer.first(std::min(buffer.size(), Refill(buffer.size()))));
  }
  const std::size_t count = file_.ReadAt(position_, buffer);
  window_start_ = position_ += count;
  window_size_ = 0;
  return count;
}

std::size_t CBufferedFile::Refill(std::size_t wanted) {
  // A jump backwards wraps to a huge unsigned difference and so counts as not onward.
  const bool is_onward = position_ - window_start_ <= window_size_ + kSmallestWindow;
  // Successive onward refills reach for 4, 8, 16, 32 and then 64 KiB.
  reach_ = std::clamp(is_onward ? 2 * reach_ : 0, kSmallestWindow, kLargestWindow);
  const std::size_t size = std::min({std::max(reach_, wanted), kLargestWindow, GetRemaining()});

  // Taken before `window_start_` changes, on which `Buffered` depends.
  const std::span<const BYTE> kept = Buffered();
  if (!kept.empty()) std::memmove(window_.get(), kept.data(), kept.size());
  window_start_ = position_;
  window_size_ = kept.size();
  window_size_ +=
      file_.ReadAt(position_ + kept.size(), std::span(window_.get(), size).subspan(kept.size()));
  return window_size_;
}

}  // namespace orvane
