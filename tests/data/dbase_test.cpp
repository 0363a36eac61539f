#include "tests/data/sources.h"

namespace orvane::test {
namespace {

using namespace std::string_literals;

TEST(DbaseTable, GivesEachValueTheTypeOfItsField) {
  const struct {
    char letter;
    int width, decimals;
    std::string stored;
    VARTYPE type;
    std::string value;
  } cases[] = {
      {'C', 30, 0, "  two  words", VT_BSTR, "two  words"},
      {'C', 6, 0, "C\xF4te", VT_BSTR, "Côte"},
      {'M', 10, 0, "12", VT_BSTR, "12"},
      {'N', 5, 0, "", VT_I4, "0"},
      {'N', 5, 0, "*****", VT_I4, "0"},
      {'N', 8, 0, " +12.9e3", VT_I4, "12"},
      {'N', 18, 0, "-2147483648", VT_I4, "-2147483648"},
      {'N', 11, 0, "2147483647", VT_I4, "2147483647"},
      {'N', 12, 0, "2147483647", VT_DECIMAL, "2147483647"},
      {'N', 10, 0, "3000000000", VT_DECIMAL, "3000000000"},
      {'N', 24, 0, "-98765432109876543210987", VT_DECIMAL, "-98765432109876543210987"},
      {'N', 40, 0, "1" + std::string(35, '0'), VT_R8, "1E+35"},
      {'N', 8, 2, "   -1.25", VT_R8, "-1.25"},
      {'F', 12, 0, "1.5e+03", VT_R8, "1500"},
      {'L', 1, 0, "y", VT_BOOL, "True"},
      {'L', 1, 0, "T", VT_BOOL, "True"},
      {'L', 1, 0, "?", VT_BOOL, "False"},
      {'D', 8, 0, "20000229", VT_DATE, "2/29/2000"},
      {'D', 8, 0, "19000229", VT_DATE, "12:00:00 AM"},
      {'D', 8, 0, "20", VT_DATE, "12:00:00 AM"},
  };
  const TempFolder folder;
  for (const auto& [letter, width, decimals, stored, type, value] : cases) {
    const auto source = Open(WriteTable(folder, {{"A", letter, width, decimals}}, {{stored}}));
    const Variant found = CursorAt(source, 0)->GetRecord()->GetFieldAsVariant(0).value();
    EXPECT_EQ(found.vt, type) << stored;
    EXPECT_EQ(ToText(found), value);
  }
}

/// Two records of 9 bytes, after a header of 97.
class TwoRows : public testing::Test {
 protected:
  const TempFolder folder;
  const std::string path =
      WriteTable(folder, {{"MY NAME", 'C', 4}, {"SIZE", 'N', 4}}, {{"ab", "7.5"}, {"cd", "8"}});
  const std::string table = folder / "table.dbf";
};

TEST_F(TwoRows, ReadsDeletedRowsAndFindsFieldsInAnyCase) {
  Patch(table, 97, "*ab\0x"s);
  const auto record = CursorAt(Open(path), 0)->GetRecord();
  EXPECT_EQ(TextOf(*record, 0), "ab");
  EXPECT_EQ(record->GetFieldAsInteger(1), 7);
  EXPECT_EQ(record->GetFieldAsDouble(1), 7.5);
  EXPECT_FALSE(record->GetFieldAsVariant(2) || record->GetFieldAsInteger(-1));
  EXPECT_EQ(FindFieldIndex(record->GetFieldInfo(), "my"), 0);
  EXPECT_EQ(FindFieldIndex(record->GetFieldInfo(), "Size"), 1);
  EXPECT_FALSE(FindFieldIndex(record->GetFieldInfo(), "Siz"));
}

TEST_F(TwoRows, RecordsBeginAfterAPaddedHeader) {
  const std::string unpadded = ReadFile(table);
  for (const int padding : {1, 263}) {
    WriteFile(table, std::string(unpadded).insert(97, padding, '\0'));
    Patch(table, 8, {static_cast<char>(97 + padding), static_cast<char>((97 + padding) >> 8)});
    EXPECT_EQ(TextOf(*CursorAt(Open(path), 1)->GetRecord(), 0), "cd");
  }
}

TEST_F(TwoRows, MalformedHeaderLeavesTheSourceWithoutFields) {
  const std::string sound = ReadFile(table);
  const std::pair<int, std::string> damages[] = {{8, "\x10"},         {8, "\x21"}, {8, "\xFF\xFF"},
                                                 {32, "ELEVEN_LONG"}, {43, "X"},   {96, " "}};
  for (const auto& [offset, bytes] : damages) {
    WriteFile(table, std::string(sound).replace(offset, bytes.size(), bytes));
    EXPECT_EQ(Open(path)->GetFieldInfo().GetFieldCount(), 0) << offset;
  }
}

TEST_F(TwoRows, RowThatIsNotCountedOrCutShortCannotBeRead) {
  Patch(table, 4, "\x01");
  EXPECT_FALSE(CursorAt(Open(path), 1)->GetRecord());
  Patch(table, 4, "\xFF\xFF\xFF\xFF");
  WriteFile(table, ReadFile(table).substr(0, 97 + 9 + 8));
  const auto source = Open(path);
  EXPECT_FALSE(CursorAt(source, 1)->GetRecord());
  EXPECT_EQ(TextOf(*CursorAt(source, 0)->GetRecord(), 0), "ab");
}

}  // namespace
}  // namespace orvane::test
