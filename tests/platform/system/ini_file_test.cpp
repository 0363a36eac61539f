/*
 * Reads sections from bytes in memory and compares their entries.
 */
#include "platform/system/ini_file.h"

#include <gmock/gmock.h>

#include "platform/system/byte_reader.h"

namespace orvane {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(IniFile, GivesTheEntriesOfTheFirstSectionOfThatName) {
  const auto file = AsBytes(
      "early=1\n[Other]\nlane=2\r\n [ ROADS ] remark\r\n; note=3\r\n\r\n  High way = 65 \r\n"
      "bare\nsum=a=b\n[Last]\nlast=4\n[roads]\nagain=5");
  // Names match regardless of case and outer blanks; the later [roads] adds nothing.
  EXPECT_THAT(ReadIniSection(file, "Roads"),
              ElementsAre(IniEntry{"High way", "65"}, IniEntry{"bare"}, IniEntry{"sum", "a=b"}));
  EXPECT_THAT(ReadIniSection(file, "Road"), IsEmpty());
}

TEST(IniFile, FollowsAByteOrderMark) {
  // The sv suffix keeps the zero bytes of the UTF-16 text. Its 1 is written \x31 because \01 would
  // be one octal escape.
  for (const auto file : {"\xEF\xBB\xBF[s]\né=1"sv, "\xFF\xFE[\0s\0]\0\n\0\xE9\0=\0\x31\0"sv}) {
    EXPECT_THAT(ReadIniSection(AsBytes(file), "s"), ElementsAre(IniEntry{"é", "1"}));
  }
}

}  // namespace
}  // namespace orvane
