#pragma once

#include <string>
#include <string_view>
#include <vector>

// Callers' paths are in the ANSI code page, with either slash, and in any case.

namespace orvane {

inline constexpr std::string_view kPathSeparators = "\\/";

/// The path to hand to the operating system or to a library. Each name in it that does not exist
/// as written is looked up again ignoring case, and stays as written when that finds nothing.
/// A path with a NUL in it gives the empty path, which names no file.
std::string NativePath(std::string_view path);

/// The names in a folder, without "." and "..", sorted. None when it cannot be read.
std::vector<std::string> ListDirectory(std::string_view folder);

/// The same for a native folder, with the names as the file system holds them: also those that
/// the code page cannot spell.
std::vector<std::string> ListNativeDirectory(const std::string& folder);

}  // namespace orvane
