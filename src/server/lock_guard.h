#pragma once

#include <mutex>

namespace orvane {

/// Holds a mutex until the end of the scope.
using CLockGuard = std::lock_guard<std::mutex>;

}  // namespace orvane
