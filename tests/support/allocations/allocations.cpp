#include "tests/support/allocations/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t bytes_allocated = 0;
thread_local std::size_t allocations = 0;

std::size_t GrowthOf(const std::size_t& counter, const std::function<void()>& action) {
  const std::size_t before = counter;
  action();
  return counter - before;
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bytes_allocated += size;
  ++allocations;
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

// `CMemBuffer` grows through this one.
extern "C" void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) return nullptr;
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

}  // namespace orvane::test
