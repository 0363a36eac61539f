#pragma once

#include <cerrno>

namespace orvane {

/// Whether a failure with this error code may pass by itself: descriptors or memory that ran out
/// for a while, a call that a signal cut short, a read that the device failed once. What such a
/// failure gave is never kept, so that the next request tries again. Any other failure lasts until
/// what failed changes: a file that may not be read, is missing, or lies behind no folder or a loop
/// of links. This is the one rule; the file exception and `Answer::lasting` are told by it.
constexpr bool IsTransientError(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == EINTR || error == EIO;
}

/// Whether the process could open a file now, by the rule above. A library that passes over what it
/// cannot open, and gives no reason, is told apart by this from one that found nothing.
bool CanOpenFiles();

/// An answer, and whether it may be kept: one that a failure which may pass gave holds for the
/// present request only.
template <class T>
struct Answer {
  T value{};
  bool lasting = true;
};

}  // namespace orvane
