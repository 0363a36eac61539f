#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace orvane {

/// Lines for the operator, which no text can turn into a flood or into lines of its own making: a
/// process writes at most a budget of bytes, a line at most `kLongestLine` characters, and control
/// characters, the controls that reorder text for display, and backslashes are written as escapes
/// (`\n`, `\x1B`, `\u0085`, `\u202E`, `\\`).
class DebugOutput {
 public:
  static constexpr std::size_t kBudget = 1 << 20;
  static constexpr std::size_t kLongestLine = 4096;

  explicit DebugOutput(std::FILE* sink, std::size_t budget = kBudget)
      : sink_(sink), budget_(budget) {}

  /// Writes the text, in the ANSI code page, as one line of UTF-8. A line feed at its end ends the
  /// line; any other becomes an escape. The line that would pass the budget is replaced by a
  /// notice, and nothing follows it.
  void Write(std::string_view text);

  /// What `Write` makes of a text, before the budget.
  static std::string FormatLine(std::string_view text);

  /// The same for a text in UTF-16.
  static std::string FormatLine(std::u16string_view text);

 private:
  std::FILE* sink_;
  std::size_t budget_;
  std::atomic<std::size_t> used_ = 0;
};

/// Writes a line to the debugger output. There is none unless `ORVANE_DEBUG_OUTPUT` asks for it
/// when the process first writes; then it is a `DebugOutput` on standard error.
void OutputDebugString(std::string_view text);

}  // namespace orvane
