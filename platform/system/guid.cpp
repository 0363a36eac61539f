/*
 * Makes random identifiers from the system's entropy and formats identifiers as text, the
 * lower-case form being cut from the braced upper-case one.
 */
#include "platform/system/guid.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace orvane {

std::string StringFromGuid(const GUID& guid) {
  const auto& tail = guid.Data4;
  // 32 digits, four hyphens, two braces and the terminator.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1,
                guid.Data2, guid.Data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5],
                tail[6], tail[7]);
  return text;
}

GUID UuidCreate() {
  GUID guid;
  if (getentropy(&guid, sizeof guid) != 0) throw std::system_error(errno, std::generic_category());
  guid.Data3 = (guid.Data3 & 0x0FFF) | 0x4000;    // Version 4: random.
  guid.Data4[0] = (guid.Data4[0] & 0x3F) | 0x80;  // The standard variant.
  return guid;
}

std::string UuidToString(const GUID& guid) {
  // Skips the opening brace and stops before the closing one.
  return ToAsciiLower(StringFromGuid(guid).substr(1, 36));
}

}  // namespace orvane
