#pragma once

#include <optional>
#include <string>
#include <string_view>

// The classes' registry, in the process's memory. A key is a path such as "CLSID\{...}\ProgID",
// in any case, and has values: its own, whose name is empty, and named ones.

namespace orvane {

/// Creates the key, and those above it, as needed.
void RegSetValue(std::string_view key, std::string_view value, std::string_view name = {});

/// Nothing when there is no such key or named value.
std::optional<std::string> RegGetValue(std::string_view key, std::string_view name = {});

/// Removes the key with all below it.
void RegDeleteTree(std::string_view key);

}  // namespace orvane
