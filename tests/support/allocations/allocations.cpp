/*
 * Replaces the program's `operator new`, `operator delete` and `reallocarray` with ones on top of
 * the `malloc` family that count what they hand out. The counters and the limit belong to the
 * calling thread, so what other threads allocate neither shows in a measurement nor uses up a
 * limit.
 */
#include "tests/support/allocations/allocations.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

thread_local std::size_t bytes_allocated = 0;
thread_local std::size_t allocations = 0;
thread_local std::size_t bytes_left = SIZE_MAX;  // No limit.

/// Takes `size` from what `WithMemoryFor` left, if that suffices.
bool Take(std::size_t size) {
  if (bytes_left == SIZE_MAX) return true;
  // A refusal takes nothing: with 100 left, 60 leaves 40, then 50 fails and a later 40 still fits.
  if (size > bytes_left) return false;
  bytes_left -= size;
  return true;
}

std::size_t GrowthOf(const std::size_t& counter, const std::function<void()>& action) {
  const std::size_t before = counter;
  action();
  return counter - before;
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (!Take(size)) return nullptr;
  bytes_allocated += size;
  ++allocations;
  // `malloc(0)` may return null, which `operator new` would report as memory run out.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

// `CMemBuffer` grows through this one.
extern "C" void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes) || !Take(bytes)) return nullptr;
  bytes_allocated += bytes;
  return std::realloc(block, bytes);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace orvane::test {

std::size_t BytesAllocatedBy(const std::function<void()>& action) {
  return GrowthOf(bytes_allocated, action);
}

std::size_t AllocationsBy(const std::function<void()>& action) {
  return GrowthOf(allocations, action);
}

void WithMemoryFor(std::size_t bytes, const std::function<void()>& action) {
  // The destructor puts the former limit back even when `action` throws, so calls can be nested.
  // The cap at SIZE_MAX - 1 keeps a huge limit from meaning none.
  struct Limit {
    explicit Limit(std::size_t bytes) : before(std::exchange(bytes_left, bytes)) {}
    ~Limit() { bytes_left = before; }
    std::size_t before;
  } limit(std::min<std::size_t>(bytes, SIZE_MAX - 1));
  action();
}

}  // namespace orvane::test
