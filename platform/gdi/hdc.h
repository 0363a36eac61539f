#pragma once

#include <cstdint>

namespace orvane {

/// The handle of a device context: a surface with the pen, brush, font and modes that drawing on it
/// uses. `HDC{}` is none. A call given a handle that names no context does nothing, and answers
/// false or a default value. A context serves one thread at a time, and is found without a lock.
enum class HDC : std::int32_t {};

/// The resolution of the screen, and so of every surface.
inline constexpr int kScreenDpi = 96;

}  // namespace orvane
