#pragma once

#include <atomic>

#include "platform/system/types.h"

namespace orvane {

/// Keeps the library from being unloaded for as long as it lives.
class CModuleLock {
 public:
  CModuleLock() { Change(+1); }
  CModuleLock(const CModuleLock&) = delete;
  CModuleLock& operator=(const CModuleLock&) = delete;
  ~CModuleLock() { Change(-1); }

  static void Change(LONG amount) { count_ += amount; }
  static LONG Count() { return count_; }

 private:
  static inline std::atomic<LONG> count_ = 0;
};

}  // namespace orvane
