/*
 * Turns a text into one escaped line of UTF-8 and writes it while a byte budget lasts. The text is
 * widened to UTF-16, escaped and cut character by character, then narrowed; the size of the result
 * is charged to an atomic counter that decides whether it is written. Callers of the free function
 * share one writer, and so one budget.
 */
#include "platform/system/debug_output.h"

#include <cstdlib>
#include <utility>

#include "platform/system/code_page.h"

namespace orvane {
namespace {

constexpr const char* kSetting = "ORVANE_DEBUG_OUTPUT";

/// The marks and embeddings that make a reader show text in another order than it is written.
bool IsBidirectionalControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

/// C0 and C1 controls, delete, the separators that some readers take for line breaks, and the
/// bidirectional controls.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
         IsBidirectionalControl(c);
}

void AppendEscaped(char32_t c, std::u16string& line) {
  constexpr std::pair<char32_t, std::u16string_view> kShortEscapes[] = {
      {u'\\', u"\\\\"}, {u'\n', u"\\n"}, {u'\r', u"\\r"}, {u'\t', u"\\t"}};
  for (const auto& [escaped, escape] : kShortEscapes) {
    if (c == escaped) {
      line += escape;
      return;
    }
  }
  char escape[8];
  const int length = std::snprintf(escape, sizeof escape, c < 0x80 ? "\\x%02X" : "\\u%04X",
                                   static_cast<unsigned>(c));
  line.append(escape, escape + length);
}

// Only an unset or empty value or exactly "0" means off; "false" means on.
bool IsOn(const char* setting) { return setting && *setting && std::string_view(setting) != "0"; }

}  // namespace

std::string DebugOutput::FormatLine(std::string_view text) { return FormatLine(AnsiToWide(text)); }

std::string DebugOutput::FormatLine(std::u16string_view wide) {
  if (wide.ends_with(u'\n')) wide.remove_suffix(1);
  std::u16string line;
  std::size_t characters = 0;
  for (std::u16string_view rest = wide; !rest.empty(); ++characters) {
    if (characters == kLongestLine) {
      line += u"...";
      break;
    }
    const std::size_t before = rest.size();
    const char32_t c = TakeCodePoint(rest);
    if (c == u'\\' || IsControl(c)) {
      AppendEscaped(c, line);
    } else {
      line.append(wide.end() - before, wide.end() - rest.size());
    }
  }
  return WideToUtf8(line) + '\n';
}

void DebugOutput::Write(std::string_view text) {
  const std::string line = FormatLine(text);
  // Charged before writing, so that threads cannot claim the same bytes. With a budget of 100 and
  // 90 used, a line of 20 brings the count to 110 and yields the notice; later lines start beyond
  // 100 and write nothing.
  const std::size_t before = used_.fetch_add(line.size());
  if (before + line.size() <= budget_) {
    std::fwrite(line.data(), 1, line.size(), sink_);
  } else if (before <= budget_) {  // Only the line that passes the budget gets here.
    std::fprintf(sink_, "Debug output ends here: it has reached its limit of %zu bytes.\n",
                 budget_);
  }
}

void OutputDebugString(std::string_view text) {
  static const bool on = IsOn(std::getenv(kSetting));
  static DebugOutput output(stderr);
  if (on) output.Write(text);
}

}  // namespace orvane
