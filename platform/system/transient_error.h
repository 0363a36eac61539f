#pragma once

#include <cerrno>

namespace orvane {

/// Whether a failure with this error code may pass by itself: descriptors or memory that ran out
/// for a while, a call that a signal cut short, a read that the device failed once. What such a
/// failure gave is never kept, so that the next request tries again.
constexpr bool IsTransientError(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == EINTR || error == EIO;
}

/// Whether the process has a descriptor left for a file. A library that passes over what it cannot
/// open, and gives no reason, is told apart by this from one that found nothing.
bool CanOpenFiles();

/// An answer, and whether it may be kept: one that a failure which may pass gave holds for the
/// present request only.
template <class T>
struct Answer {
  T value{};
  bool lasting = true;
};

}  // namespace orvane
