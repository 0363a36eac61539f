/*
 * Checks how debug text becomes lines, where the output stops, and when it is written at all.
 * Formatting is tested on strings alone, the limit through a stream in memory, and the
 * environment's switch in child processes that write to standard error.
 */
#include "platform/system/debug_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace orvane {
namespace {

using namespace std::string_literals;

TEST(DebugOutput, WritesEachTextAsOneLineWithItsControlsEscaped) {
  // One line break at the end is dropped before the line gets its own, so "Lagos\r\n\n" keeps its
  // first two controls as escapes. Backslashes are doubled, which tells a written \n from an
  // escaped break.
  const std::pair<std::string, std::string> kCases[] = {
      {"Invalid class ID\n", "Invalid class ID\n"},
      {"", "\n"},
      {"Lagos\nINFO forged", "Lagos\\nINFO forged\n"},
      {"Lagos\r\n\n", "Lagos\\r\\n\n"},
      {"\tC:\\maps\\", "\\tC:\\\\maps\\\\\n"},
      {"\x1B[2J\x7F"s + '\0', "\\x1B[2J\\x7F\\x00\n"},
      {"C\xC3\xB4te d'Ivoire", "C\xC3\xB4te d'Ivoire\n"},
      {"C\xF4te", "C\xC3\xB4te\n"},  // Windows-1252, as any byte that is not UTF-8.
      {"\xC2\x85|\xC2\x9B|\xE2\x80\xA8|\xE2\x80\xA9|\xC2\xA0",
       "\\u0085|\\u009B|\\u2028|\\u2029|\xC2\xA0\n"},
      // Bidirectional controls, which could show "exe.txt" for a name that ends in "txt.exe".
      {"\xE2\x80\xAEtxt.exe|\xE2\x80\xAA\xE2\x80\xAD|\xE2\x81\xA6\xE2\x81\xA9|"
       "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C|\xE2\x80\x8D\xE2\x81\xAA",
       "\\u202Etxt.exe|\\u202A\\u202D|\\u2066\\u2069|\\u200E\\u200F\\u061C|"
       "\xE2\x80\x8D\xE2\x81\xAA\n"},
      {std::string(DebugOutput::kLongestLine, 'a'),
       std::string(DebugOutput::kLongestLine, 'a') + '\n'},
      {std::string(DebugOutput::kLongestLine, 'a') + "\xC3\xA9",
       std::string(DebugOutput::kLongestLine, 'a') + "...\n"},
  };
  for (const auto& [text, line] : kCases) EXPECT_EQ(DebugOutput::FormatLine(text), line) << text;
}

TEST(DebugOutput, StopsWithANoticeAtItsBudget) {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* sink = open_memstream(&bytes, &size);
  {
    // "12345" and "abc" with their line breaks take 6 + 4 = 10 bytes, just the limit. "x" brings
    // the notice, which comes on top of the limit, and "y" adds nothing.
    DebugOutput output(sink, 10);
    for (const char* text : {"12345", "abc\n", "x", "y"}) output.Write(text);
    // Closing the stream brings bytes and size up to date, so it comes before they are read.
    std::fclose(sink);
  }
  const std::unique_ptr<char, decltype(&std::free)> freed(bytes, &std::free);
  EXPECT_EQ(std::string(bytes, size),
            "12345\nabc\nDebug output ends here: it has reached its limit of 10 bytes.\n");
}

TEST(DebugOutput, GoesToStandardErrorOnlyWhenTheEnvironmentAsks) {
  // A process reads the setting once, so each case is a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<const char*, bool> kSettings[] = {{nullptr, false}, {"0", false}, {"1", true}};
  for (const auto& [setting, on] : kSettings) {
    // Set in the parent, since the child process inherits its environment.
    setting ? setenv("ORVANE_DEBUG_OUTPUT", setting, 1) : unsetenv("ORVANE_DEBUG_OUTPUT");
    EXPECT_EXIT(
        {
          OutputDebugString("Invalid class ID\n");
          std::fputs("end", stderr);
          std::exit(0);
        },
        testing::ExitedWithCode(0), on ? "^Invalid class ID\nend$" : "^end$")
        << (setting ? setting : "unset");
  }
  unsetenv("ORVANE_DEBUG_OUTPUT");
}

}  // namespace
}  // namespace orvane
