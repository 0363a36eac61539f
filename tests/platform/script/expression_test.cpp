/*
 * Turns recorded tables into scripts, one for each line that is no remark, and compares what a
 * script echoes with the rest of its line. An expression that fails echoes its error number, so
 * expected failures stand in the same tables.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane {
namespace {

/// Each line of the file is an expression, its type and its value, with tabs between.
void ExpectValuesOf(std::string_view file) {
  std::istringstream lines(test::ReadFile(test::SourcePath(file)));
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("# ")) continue;
    const std::size_t tab = line.find('\t');
    const std::string script = "On Error Resume Next\nv = " + line.substr(0, tab) + R"(
        If Err Then
          WScript.Echo "error" & vbTab & Err.Number
        Else
          WScript.Echo TypeName(v) & vbTab & v
        End If)";
    EXPECT_EQ(test::ScriptOutput(script), line.substr(tab + 1) + '\n') << line;
    ++count;
  }
  // A table without expressions would otherwise pass with nothing compared.
  EXPECT_GT(count, 0);
}

TEST(Expressions, GiveTheRecordedValues) {
  ExpectValuesOf("tests/platform/script/expressions.tsv");
}

TEST(Expressions, FollowTheRulesOfTheLanguage) {
  ExpectValuesOf("tests/platform/script/rules.tsv");
}

}  // namespace
}  // namespace orvane
