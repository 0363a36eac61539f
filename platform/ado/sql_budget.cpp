#include "platform/ado/sql_budget.h"

#include <malloc.h>
#include <pthread.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace orvane {
namespace {

using std::chrono::steady_clock;

thread_local SqlBudget* t_budget = nullptr;

/// How many allocations pass between two looks at the clock.
constexpr std::uint32_t kAllocationsBetweenChecks = 64;

/// What SQLite may leave unused of its thread's stack: a frame of its deepest recursion between two
/// allocations, and what it needs to unwind from there, take far less.
constexpr std::uintptr_t kStackMargin = 256 << 10;

/// The lowest address that SQLite may reach on this thread's stack without passing the margin.
std::uintptr_t StackFloor() {
  thread_local const std::uintptr_t floor = [] {
    pthread_attr_t attributes;
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return std::uintptr_t(0);
    pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    // A small stack keeps three quarters of itself for SQLite.
    return reinterpret_cast<std::uintptr_t>(low) + std::min<std::uintptr_t>(kStackMargin, size / 4);
  }();
  return floor;
}

}  // namespace

/// SQLite's allocator, counting into the budget of the call at work on the thread.
struct SqlAllocator {
  static void* Allocate(int bytes) {
    SqlBudget* budget = t_budget;
    if (budget && !budget->Allows(bytes)) return nullptr;
    void* block = std::malloc(bytes);
    if (block && budget) budget->sqlite_bytes_ += malloc_usable_size(block);
    return block;
  }

  static void Free(void* block) {
    if (SqlBudget* budget = t_budget; budget && block) {
      budget->sqlite_bytes_ -= malloc_usable_size(block);
    }
    std::free(block);
  }

  static void* Reallocate(void* block, int bytes) {
    SqlBudget* budget = t_budget;
    const std::size_t before = malloc_usable_size(block);
    if (budget && std::cmp_greater(bytes, before) && !budget->Allows(bytes - before)) {
      return nullptr;
    }
    void* moved = std::realloc(block, bytes);
    if (moved && budget) {
      budget->sqlite_bytes_ += std::int64_t(malloc_usable_size(moved)) - std::int64_t(before);
    }
    return moved;
  }

  static int Size(void* block) { return static_cast<int>(malloc_usable_size(block)); }
  static int Roundup(int bytes) { return (bytes + 7) & ~7; }
  static int Init(void*) { return SQLITE_OK; }
  static void Shutdown(void*) {}
};

bool SqlBudget::Install() {
  static const bool installed = [] {
    static const sqlite3_mem_methods kMethods = {
        &SqlAllocator::Allocate,   &SqlAllocator::Free,
        &SqlAllocator::Reallocate, &SqlAllocator::Size,
        &SqlAllocator::Roundup,    &SqlAllocator::Init,
        &SqlAllocator::Shutdown,   nullptr,
    };
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK;
  }();
  return installed;
}

SqlBudget::Call::Call(SqlBudget& budget) : outer_(t_budget) { t_budget = &budget; }

SqlBudget::Call::~Call() { t_budget = outer_; }

void SqlBudget::Begin() {
  deadline_ = steady_clock::now() + time_;
  refusal_ = Refusal::kNone;
  rows_ = 0;
}

bool SqlBudget::IsPastDeadline() const { return time_.count() && steady_clock::now() >= deadline_; }

bool SqlBudget::IsStackLow() {
  // The frame's own address: a local variable may live elsewhere under a sanitizer.
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < StackFloor();
}

void SqlBudget::Refuse(Refusal refusal) {
  if (refusal_ == Refusal::kNone) refusal_ = refusal;
}

std::size_t SqlBudget::Room() const {
  const std::size_t held = std::max<std::int64_t>(sqlite_bytes_, 0) + rows_;
  return held <= limit_ ? limit_ - held : 0;
}

bool SqlBudget::HasRoom(std::size_t bytes) const {
  const std::size_t held = std::max<std::int64_t>(sqlite_bytes_, 0) + rows_;
  return held <= limit_ && bytes <= limit_ - held;
}

bool SqlBudget::Allows(std::size_t bytes) {
  if (IsStackLow()) {
    Refuse(Refusal::kStack);
  } else if (!HasRoom(bytes)) {
    Refuse(Refusal::kMemory);
  } else if ((refusal_ == Refusal::kTime || ++allocations_ % kAllocationsBetweenChecks == 0) &&
             IsPastDeadline()) {
    Refuse(Refusal::kTime);
  } else {
    return true;
  }
  return false;
}

}  // namespace orvane
