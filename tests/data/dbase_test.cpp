/*
 * Checks how dBASE tables are read: the type and value given to each stored text, dates, numbers
 * at the edge of their range, record limits and damaged headers. Most tests write a small table to
 * a temporary folder, open it as a source and read a record through a cursor; one has GDAL write
 * the file instead. The last group starts from a sound two-row table and patches single bytes of
 * it before opening it, so its offsets depend on the exact layout of that table.
 */
#include <ogrsf_frmts.h>

#include "tests/data/sources.h"

namespace orvane::test {
namespace {

using namespace std::string_literals;

TEST(DbaseTable, GivesEachValueTheTypeOfItsField) {
  // Blank or starred numbers read as 0. " +12.9e3" in a field without decimals gives 12, since
  // reading stops at the point and the exponent is not applied. 3000000000 is past a 32-bit
  // integer and becomes a VT_DECIMAL; 1 with 35 zeros is past that type too and becomes a VT_R8.
  // An impossible date such as 29 February 1900 is date 0, whose text is only a time, "12:00:00
  // AM".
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
      {'N', 8, 2, "+-5", VT_R8, "0"},
      {'N', 8, 0, "+-5", VT_I4, "0"},
      {'F', 8, 0, "1e-400", VT_R8, "0"},
      {'F', 20, 0, "-0.00001e400", VT_R8, "-1.#INF"},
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
    // The type is compared apart from the text, which cannot tell them apart: "12" is expected
    // both from a VT_BSTR and from a VT_I4.
    EXPECT_EQ(found.vt, type) << stored;
    EXPECT_EQ(ToText(found), value);
  }
}

TEST(DbaseTable, ReadsDatesOfEveryYearOfTheCalendar) {
  // Days since 30 December 1899, of the Gregorian calendar carried back to the year 1.
  const std::pair<std::string, DATE> cases[] = {
      {"00010101", -693593}, {"00040229", -692439}, {"00991231", -657435},
      {"01000101", -657434}, {"99991231", 2958465}, {"00000101", 0},
      {"00030229", 0},       {"-0010101", 0},       {"100000101", 0},
  };
  const TempFolder folder;
  for (const auto& [stored, days] : cases) {
    // Nine wide, so that "100000101", a year of five digits, fits. It must give 0 and not be read
    // as its first eight digits.
    const auto source = Open(WriteTable(folder, {{"A", 'D', 9}}, {{stored}}));
    const Variant found = CursorAt(source, 0)->GetRecord()->GetFieldAsVariant(0).value();
    EXPECT_EQ(found.vt, VT_DATE) << stored;
    // A date that does not exist keeps the type VT_DATE and gets the value 0, as year 0 and 29
    // February of the year 3 do.
    EXPECT_EQ(found.date, days) << stored;
  }
}

// GDAL writes a year before 1000 with blanks in front, as the C library's `atoi` reads it.
TEST(DbaseTable, ReadsTheDatesThatGdalWrites) {
  const struct {
    int year, month, day;
    DATE days;
  } cases[] = {
      {1, 1, 1, -693593},     {99, 12, 31, -657435},  {100, 1, 1, -657434},  {476, 9, 4, -519856},
      {800, 12, 25, -401406}, {999, 12, 31, -328717}, {1000, 1, 1, -328716}, {2000, 2, 29, 36585},
  };
  const TempFolder folder;
  const std::string path = folder / "dates.shp";
  {
    // The inner block closes the dataset at its end, so GDAL has written everything out before the
    // file is opened again below.
    RegisterOGRShape();
    const GDALDatasetUniquePtr file(GetGDALDriverManager()
                                        ->GetDriverByName("ESRI Shapefile")
                                        ->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer& layer = *file->CreateLayer("dates", nullptr, wkbPoint, nullptr);
    OGRFieldDefn field("day", OFTDate);
    ASSERT_EQ(layer.CreateField(&field), OGRERR_NONE);
    for (const auto& date : cases) {
      OGRFeature feature(layer.GetLayerDefn());
      feature.SetField(0, date.year, date.month, date.day);
      OGRPoint point(0, 0);
      feature.SetGeometry(&point);
      ASSERT_EQ(layer.CreateFeature(&feature), OGRERR_NONE);
    }
  }
  const auto source = Open(path);
  // Features are numbered from 0 in the order written, so the index follows the cases.
  for (int i = 0; const auto& date : cases) {
    const Variant found = CursorAt(source, i++)->GetRecord()->GetFieldAsVariant(0).value();
    EXPECT_EQ(found.vt, VT_DATE);
    EXPECT_EQ(found.date, date.days) << date.year << '-' << date.month << '-' << date.day;
  }
  // Proves that the file did hold the padded form: 1 January 100 is stored as a blank and
  // "1000101".
  EXPECT_NE(ReadFile(folder / "dates.dbf").find(" 1000101"), std::string::npos);
}

TEST(DbaseTable, ReadsNumbersAsTheCLibraryDoes) {
  // Too large gives infinity and too small gives 0, but 4e-320, below the normal range of a
  // double, must keep its value. Two signs in a row make the text no number, hence 0.
  const std::pair<std::string, double> cases[] = {
      {"1e400", HUGE_VAL}, {"-1.5E+400", -HUGE_VAL}, {"12e-400", 0}, {"+-5", 0}, {"-+5", 0},
      {"+.5e1", 5},        {"4e-320", 4e-320},
  };
  const TempFolder folder;
  for (const auto& [stored, number] : cases) {
    const auto source = Open(WriteTable(folder, {{"A", 'F', 12}}, {{stored}}));
    EXPECT_EQ(CursorAt(source, 0)->GetRecord()->GetFieldAsDouble(0), number) << stored;
  }
}

// The longest record, which leaves no room for a separator after each of its many fields.
TEST(DbaseTable, ReadsNoRecordWhoseTextsWouldPassTheirLimit) {
  // Records of 65,535 and 65,235 bytes: with a terminator to each of 300 texts, the first passes
  // 65,535 and the second reaches it.
  for (const bool shorter : {false, true}) {
    std::vector<Column> columns;
    for (int i = 0; i < 300; ++i) {
      // 256 fields of 255, 43 of 5 and one of 39 make 65,534 bytes, and the deletion mark makes
      // 65,535. The shorter table takes 150 from each of the first two fields, which leaves
      // 65,235; 300 terminators bring that to 65,535 exactly.
      const int width = i < 256 ? 255 : i < 299 ? 5 : 39;
      columns.push_back({"F" + std::to_string(i), 'C', shorter && i < 2 ? width - 150 : width});
    }
    Texts row(300, "x");
    // Sits in the last field, so a wrong offset anywhere before it would show.
    row.back() = "last";
    const TempFolder folder;
    const auto record = CursorAt(Open(WriteTable(folder, columns, {row})), 0)->GetRecord();
    ASSERT_EQ(record != nullptr, shorter);
    if (record) {
      EXPECT_EQ(TextOf(*record, 299), "last");
    }
  }
}

/// Two records of 9 bytes, after a header of 97.
class TwoRows : public testing::Test {
 protected:
  const TempFolder folder;
  // The header is 32 bytes, 32 for each of the two fields and one end mark, hence 97. A record is
  // the deletion mark and two fields of 4, hence 9. Other columns here would shift the offsets
  // patched in the tests below.
  const std::string path =
      WriteTable(folder, {{"MY NAME", 'C', 4}, {"SIZE", 'N', 4}}, {{"ab", "7.5"}, {"cd", "8"}});
  const std::string table = folder / "table.dbf";
};

TEST_F(TwoRows, ReadsDeletedRowsAndFindsFieldsInAnyCase) {
  // Sets the deletion mark of the first record and puts a zero byte inside its text, which must
  // end there. The `s` suffix keeps that zero byte; a plain literal would stop at it.
  Patch(table, 97, "*ab\0x"s);
  const auto record = CursorAt(Open(path), 0)->GetRecord();
  EXPECT_EQ(TextOf(*record, 0), "ab");
  EXPECT_EQ(record->GetFieldAsInteger(1), 7);
  EXPECT_EQ(record->GetFieldAsDouble(1), 7.5);
  EXPECT_FALSE(record->GetFieldAsVariant(2) || record->GetFieldAsInteger(-1));
  // "my" finds the field stored as "MY NAME", yet "Siz" does not find "SIZE": a name may end at
  // its blank, but a mere prefix is no match.
  EXPECT_EQ(FindFieldIndex(record->GetFieldInfo(), "my"), 0);
  EXPECT_EQ(FindFieldIndex(record->GetFieldInfo(), "Size"), 1);
  EXPECT_FALSE(FindFieldIndex(record->GetFieldInfo(), "Siz"));
}

TEST_F(TwoRows, RecordsBeginAfterAPaddedHeader) {
  const std::string unpadded = ReadFile(table);
  for (const int padding : {1, 263}) {
    WriteFile(table, std::string(unpadded).insert(97, padding, '\0'));
    // Bytes 8 and 9 hold the header's length, low byte first. With 263 bytes of padding it is 360,
    // or 0x68 and 0x01, so a reader that ignored the high byte would start at 104.
    Patch(table, 8, {static_cast<char>(97 + padding), static_cast<char>((97 + padding) >> 8)});
    EXPECT_EQ(TextOf(*CursorAt(Open(path), 1)->GetRecord(), 0), "cd");
  }
}

TEST_F(TwoRows, MalformedHeaderLeavesTheSourceWithoutFields) {
  const std::string sound = ReadFile(table);
  // In turn: a header of 16 bytes, shorter than its fixed part; one of 33, without room for a
  // field; one longer than the file; a name that fills its 11 bytes with no terminator; an unknown
  // type letter; and a header whose end mark is gone.
  const std::pair<int, std::string> damages[] = {{8, "\x10"},         {8, "\x21"}, {8, "\xFF\xFF"},
                                                 {32, "ELEVEN_LONG"}, {43, "X"},   {96, " "}};
  for (const auto& [offset, bytes] : damages) {
    WriteFile(table, std::string(sound).replace(offset, bytes.size(), bytes));
    EXPECT_EQ(Open(path)->GetFieldInfo().GetFieldCount(), 0) << offset;
  }
}

TEST_F(TwoRows, RowThatIsNotCountedOrCutShortCannotBeRead) {
  // Bytes 4 to 7 count the records. The second is still in the file, but a count of 1 puts it out
  // of reach.
  Patch(table, 4, "\x01");
  EXPECT_FALSE(CursorAt(Open(path), 1)->GetRecord());
  Patch(table, 4, "\xFF\xFF\xFF\xFF");
  // Leaves 8 of the second record's 9 bytes, while the count claims over four billion records. The
  // first is complete and must still be read.
  WriteFile(table, ReadFile(table).substr(0, 97 + 9 + 8));
  const auto source = Open(path);
  EXPECT_FALSE(CursorAt(source, 1)->GetRecord());
  EXPECT_EQ(TextOf(*CursorAt(source, 0)->GetRecord(), 0), "ab");
}

}  // namespace
}  // namespace orvane::test
