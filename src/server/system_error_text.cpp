/*
 * Looks up an errno value's fixed, untranslated description in the C library.
 */
#include "server/system_error_text.h"

#include <cstring>

namespace orvane {

std::string GetSystemErrorText(int code) {
  // The result is null for a number that the library does not know, and no string may be built
  // from null.
  const char* text = strerrordesc_np(code);
  return text ? std::string(text) + "\r\n" : std::string();
}

}  // namespace orvane
