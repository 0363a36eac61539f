#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <type_traits>

#include "platform/system/c_handle.h"
#include "platform/system/types.h"

namespace orvane {

/// Room that is used again for record after record. It grows, keeping its contents, and never
/// shrinks, so that a loop over records soon stops allocating. New room is not cleared, and a large
/// block grows without being copied: a coastline of megabytes costs no more than reading it.
template <class T = BYTE>
class CMemBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  CMemBuffer() = default;
  CMemBuffer(const CMemBuffer&) = delete;
  CMemBuffer& operator=(const CMemBuffer&) = delete;

  std::span<T> GetBuffer(std::size_t count) {
    if (count > capacity_) Grow(std::max(count, capacity_ + capacity_ / 2));
    return {block_.get(), count};
  }

  /// Whether the bytes lie within the block.
  bool Holds(std::span<const BYTE> bytes) const {
    const auto begin = reinterpret_cast<std::uintptr_t>(block_.get());
    const auto at = reinterpret_cast<std::uintptr_t>(bytes.data());
    return block_ && at >= begin && at - begin + bytes.size() <= capacity_ * sizeof(T);
  }

 private:
  static void Free(T* block) { std::free(block); }

  void Grow(std::size_t capacity) {
    void* grown = reallocarray(block_.get(), capacity, sizeof(T));
    if (!grown) throw std::bad_alloc();
    block_.release();
    block_.reset(static_cast<T*>(grown));
    capacity_ = capacity;
  }

  CHandle<T, &CMemBuffer::Free> block_;
  std::size_t capacity_ = 0;
};

}  // namespace orvane
