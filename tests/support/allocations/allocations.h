#pragma once

#include <cstddef>
#include <functional>

namespace orvane::test {

/// The bytes that `action` takes from `operator new`.
std::size_t BytesAllocatedBy(const std::function<void()>& action);

/// How often it calls it.
std::size_t AllocationsBy(const std::function<void()>& action);

/// Runs `action` as if memory ran out after `bytes` more: an allocation beyond them fails (`new`
/// throws `std::bad_alloc`). What is freed meanwhile is not given back to them.
void WithMemoryFor(std::size_t bytes, const std::function<void()>& action);

}  // namespace orvane::test
