#pragma once

#include <cstddef>

namespace orvane {

/// The bytes of stack that the calling thread has left; the largest number when nobody knows.
std::size_t StackSpaceLeft();

}  // namespace orvane
