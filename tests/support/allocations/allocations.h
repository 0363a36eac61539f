#pragma once

#include <cstddef>
#include <functional>

namespace orvane::test {

/// The bytes that `action` takes from `operator new`.
std::size_t BytesAllocatedBy(const std::function<void()>& action);

/// How often it calls it.
std::size_t AllocationsBy(const std::function<void()>& action);

}  // namespace orvane::test
