#pragma once

#include <optional>
#include <string>
#include <string_view>

// The pieces of a caller's path, in which either slash separates.

namespace orvane {

/// With its last separator; empty for a plain file name.
std::string GetFileDirectory(std::string_view path);

/// The file's name without directory and extension.
std::string GetFileTitle(std::string_view path);

/// With its dot; empty when there is none.
std::string GetFileExtension(std::string_view path);

/// Joins the pieces with a backslash and a dot where they lack them. An empty directory is the
/// root: pass none for a path that has none.
std::string MakePath(std::optional<std::string_view> directory, std::string_view name,
                     std::string_view extension = {});

/// The file beside `path` that has the same title and another extension.
std::string CompanionPath(std::string_view path, std::string_view extension);

/// Whether the path names a file or a directory.
bool FileExists(std::string_view path);

/// The directory that this library was loaded from, with its last separator.
std::string GetModuleDirectory();

}  // namespace orvane
