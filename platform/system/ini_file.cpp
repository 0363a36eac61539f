/*
 * Reads one section of an INI file in a single pass. The whole file is first decoded to the ANSI
 * code page; lines, section names and entry names are then cut from the front of views into that
 * text, and only the entries found are copied out.
 */
#include "platform/system/ini_file.h"

#include <algorithm>

#include "platform/system/ascii.h"
#include "platform/system/byte_reader.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

std::string DecodeText(std::span<const BYTE> file) {
  const std::string_view text = AsText(file);
  if (text.starts_with(kUtf8Mark)) return Utf8ToAnsi(text.substr(kUtf8Mark.size()));
  if (!text.starts_with(kUtf16Mark)) return std::string(text);

  ByteReader reader(file.subspan(kUtf16Mark.size()));
  // Rounds down, so an odd byte at the end is ignored.
  std::u16string wide(reader.remaining() / sizeof(char16_t), u'\0');
  for (char16_t& c : wide) c = reader.Read<char16_t>();
  return WideToAnsi(wide);
}

/// Removes the text up to the first of the separators, and that too. Returns the text, trimmed.
std::string_view TakeUpTo(std::string_view& text, std::string_view separators) {
  const std::string_view taken = text.substr(0, text.find_first_of(separators));
  // Without a separator the whole text is taken, and the minimum keeps the removal within it.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return TrimSpace(taken);
}

}  // namespace

std::vector<IniEntry> ReadIniSection(std::span<const BYTE> file, std::string_view section) {
  const std::string text = DecodeText(file);
  std::vector<IniEntry> entries;
  bool inside = false;
  for (std::string_view rest = text; !rest.empty();) {
    // A CR LF pair yields an extra empty line, which is skipped below.
    std::string_view line = TakeUpTo(rest, "\r\n");
    if (line.starts_with('[')) {
      // The next header ends the search, so a later section of the same name adds nothing.
      if (inside) break;
      line.remove_prefix(1);
      inside = AnsiEqualsIgnoringCase(TakeUpTo(line, "]"), section);
    } else if (inside && !line.empty() && !line.starts_with(';')) {
      const std::string_view name = TakeUpTo(line, "=");
      entries.push_back({std::string(name), std::string(TrimSpace(line))});
    }
  }
  return entries;
}

}  // namespace orvane
