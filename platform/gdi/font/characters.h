#pragma once

#include <string>
#include <string_view>

#include "platform/system/code_page.h"
#include "platform/system/types.h"

namespace orvane {

/// Calls `visit` with each code point of a text in the ANSI code page. Converts only from the first
/// character that is not ASCII, and so mostly allocates nothing.
void ForEachCharacter(std::string_view text, auto visit) {
  for (; !text.empty() && static_cast<BYTE>(text.front()) < 0x80; text.remove_prefix(1)) {
    visit(static_cast<char32_t>(text.front()));
  }
  if (text.empty()) return;
  const std::u16string wide = AnsiToWide(text);
  for (std::u16string_view rest = wide; !rest.empty();) visit(TakeCodePoint(rest));
}

}  // namespace orvane
