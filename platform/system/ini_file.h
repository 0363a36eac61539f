#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// A line of an INI file, split at its first equals sign, without the white space around either
/// side. A line that has no such sign has no value.
struct IniEntry {
  std::string name, value;
  friend bool operator==(const IniEntry&, const IniEntry&) = default;
};

/// The entries of the first section of that name, in any case, in the order of the file; none when
/// there is no such section. A line that begins with a semicolon is a comment. The file is in the
/// ANSI code page, unless a byte order mark says that it is UTF-8 or little-endian UTF-16.
std::vector<IniEntry> ReadIniSection(std::span<const BYTE> file, std::string_view section);

}  // namespace orvane
