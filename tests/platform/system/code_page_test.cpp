#include "platform/system/code_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "tests/support/descriptors.h"

namespace orvane {
namespace {

TEST(CodePage, ReadsUtf8AndFallsBackToWindows1252) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"S\xC3\xA3o Tom\xC3\xA9", u"São Tomé"},
      {"S\xE3o Tom\xE9", u"São Tomé"},
      {"\x80 5", u"€ 5"},
      {"\xF0\x9F\x97\xBA", u"\U0001F5FA"},
      {"\xC0\xAF", u"À¯"},            // An overlong slash is no slash.
      {"\xED\xA0\x80", u"í\u00A0€"},  // Nor is a surrogate a character.
  };
  for (const auto& [ansi, wide] : cases) EXPECT_TRUE(AnsiToWide(ansi) == wide) << ansi;
}

TEST(CodePage, WritesUtf8) {
  EXPECT_EQ(WideToAnsi(u"é€\U0001F5FA"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x97\xBA");
  EXPECT_EQ(WideToAnsi(u"\xD800x"), "\xEF\xBF\xBDx");
}

TEST(CodePage, ComparesAccentedLettersIgnoringCase) {
  EXPECT_TRUE(AnsiEqualsIgnoringCase("\xC9TANGS", "étangs"));
  EXPECT_FALSE(AnsiEqualsIgnoringCase("etangs", "étangs"));
}

TEST(CodePageDeathTest, TheEnvironmentChoosesAnotherOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A new process: the choice is made once.
  const auto converts_cyrillic = [] {
    setenv("ORVANE_CODEPAGE", "1251", 1);
    return AnsiToWide("\xCC\xE8\xF0") == u"Мир" && WideToAnsi(u"Мир é") == "\xCC\xE8\xF0 ?";
  };
  EXPECT_EXIT(std::exit(converts_cyrillic() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(CodePageDeathTest, ConvertsOnceDescriptorsAreBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A new process, that has converted nothing.
  const auto converts = [] {
    setenv("ORVANE_CODEPAGE", "1251", 1);
    // UBSan checks the first use of each kind of object through a pipe, and would report this one
    // were it met while no descriptor is left.
    try {
      throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
    } catch (const std::system_error& error) {
      error.code();
    }
    bool refused = false;
    {
      const test::DescriptorsRunOut exhausted;
      try {
        AnsiToWide("\xCC\xE8\xF0");
      } catch (const std::system_error&) {
        refused = true;  // Not read as another code page.
      }
    }
    const bool converted =
        AnsiToWide("\xCC\xE8\xF0") == u"Мир" && WideToAnsi(u"Мир") == "\xCC\xE8\xF0";
    std::fprintf(stderr, "refused %d, converted %d\n", refused, converted);
    return refused && converted && AnsiEqualsIgnoringCase("\xCC\xE8\xF0", "\xEC\xC8\xD0");
  };
  EXPECT_EXIT(std::exit(converts() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(CodePageDeathTest, ComparesAccentedLettersAlsoWhileDescriptorsRunOut) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A new process, that has compared nothing.
  const auto compares = [] {
    const test::DescriptorsRunOut exhausted;
    return AnsiEqualsIgnoringCase("\xC9TANGS", "étangs");
  };
  EXPECT_EXIT(std::exit(compares() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orvane
