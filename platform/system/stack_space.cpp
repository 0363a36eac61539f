#include "platform/system/stack_space.h"

#include <pthread.h>

#include <cstdint>

namespace orvane {
namespace {

std::uintptr_t FindStackEnd() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attributes, &lowest, &size);
  pthread_attr_destroy(&attributes);
  return reinterpret_cast<std::uintptr_t>(lowest);
}

}  // namespace

/// The main thread's stack is found in a file of the system: while descriptors or memory run out,
/// nobody knows it, and the next call looks again.
std::size_t StackSpaceLeft() {
  thread_local std::uintptr_t end = 0;
  if (end == 0) end = FindStackEnd();
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) - end;
}

}  // namespace orvane
