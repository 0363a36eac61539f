/*
 * Writes small MapInfo tables to a temporary folder, opens them as data sources and checks the
 * shapes, values, identifiers and searches that come back. Most tests go from Write or
 * WriteMapInfoTable to Open, then compare what PartsAt, Meeting or Listing draws from a cursor.
 * Other tests damage, replace or retime a table's files between two reads, or check that a table
 * is refused. The fixture holds the error stream captured for a whole test, so a test that starts
 * a child process has to give the capture up first and take it again afterwards.
 */
#include <cpl_conv.h>

#include <filesystem>
#include <future>

#include "coordsys/coord_system_data.h"
#include "data/field_list.h"
#include "data/index/spatial_index.h"
#include "data/mapinfo/tab_shape_reader.h"
#include "data/recordset.h"
#include "geometry/search_rect.h"
#include "platform/system/c_handle.h"
#include "tests/data/gdal_file.h"
#include "tests/data/sources.h"
#include "tests/support/gdal/mapinfo_tables.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

// Rectangles run left, top, right, bottom, with y growing upwards, so the second number is the
// greater y.
constexpr DRect kEverywhere{-999, 999, 999, -999};

/// The parts of a record's shape, rid of the rounding that a table's integer coordinates bring.
std::vector<Chain> PartsAt(const ComPtr<CDataSourceBase>& source, int index) {
  // A null shape ends the test through Require, so this suits only records known to have one.
  // Expected points must be whole numbers, as the rounding below would hide any fraction.
  std::vector<Chain> parts = PartsOf(*Require(CursorAt(source, index)->GetShape()));
  for (Chain& part : parts) {
    for (DPoint& point : part) point = {std::round(point.x), std::round(point.y)};
  }
  return parts;
}

// The search shape is a temporary that lives to the end of the full expression, by which time
// IdsOf has already read the cursor.
Ids Meeting(const ComPtr<CDataSourceBase>& source, const DRect& box) {
  return IdsOf(source->SearchShape(MakeRef<CSearchRect>(box).get(), mcIntersect, nullptr));
}

/// Each record's values and the number of its points; "?" for what cannot be read.
Texts Listing(const ComPtr<CDataSourceBase>& source) {
  Texts lines;
  const ComPtr<CRecordCursor> cursor = source->SearchAll();
  for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) {
    std::string& line = lines.emplace_back();
    const ComPtr<CRecord> record = cursor->GetRecord();
    // Without a record there are no values to add, so a row that cannot be read at all becomes a
    // bare "?".
    for (int field = 0; record && field < record->GetFieldInfo().GetFieldCount(); ++field) {
      line += TextOf(*record, field) + ',';
    }
    UINT count = 0;
    const ComPtr<IGeometry> shape = cursor->GetShape();
    // A null shape counts zero points and so differs from one that cannot be read: a deleted row
    // of one field gives ",0", a damaged one "?".
    line += shape && shape->GetPointCount(&count) ? std::to_string(count) : "?";
  }
  return lines;
}

/// Nothing that a test does may make GDAL print.
class MapInfo : public testing::Test {
 protected:
  // GoogleTest allows one capture of the stream at a time, and the destructor needs one to be
  // running.
  MapInfo() { testing::internal::CaptureStderr(); }
  ~MapInfo() override { EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); }

  /// A table whose rows are named by the letters of `names`.
  std::string Write(const std::string& objects, const std::string& names,
                    const std::string& file = "a.tab") const {
    std::string values;
    // One line of values goes to each object: "ab" becomes "a\nb\n", so `names` needs as many
    // letters as `objects` has entries.
    for (const char name : names) values += {name, '\n'};
    return WriteMapInfoTable(folder / file, {"name Char(5)"}, objects, values);
  }

  std::string Countries() const { return ConvertToTable(CopyExample("countries", folder.path())); }

  const TempFolder folder;
};

// The second object has two sections, of two and three points. Its last section sets the top and
// right of the whole extent, 9 from (7, 9) and 8 from (8, 6).
TEST_F(MapInfo, ALineHasAPartToEachSection) {
  const auto source =
      Open(Write("Line 1 2 3 4\nPline Multiple 2\n2\n0 0\n5 5\n3\n6 6\n7 9\n8 6\n", "ab"));
  EXPECT_EQ(source->GetSourceKind(), SourceKind::kMapInfoTable);
  EXPECT_EQ(source->GetShapeType(), mcLineShape);
  EXPECT_THAT(PartsAt(source, 0), ElementsAre(Chain{{1, 2}, {3, 4}}));
  EXPECT_THAT(PartsAt(source, 1),
              ElementsAre(Chain{{0, 0}, {5, 5}}, Chain{{6, 6}, {7, 9}, {8, 6}}));
  EXPECT_EQ(source->GetExtent(), (DRect{0, 9, 8, 0}));
  // The line from (1, 2) to (3, 4) has its greater y second: left 1, top 4, right 3, bottom 2.
  EXPECT_EQ(CursorAt(source, 0)->GetRecordExtent(), (DRect{1, 4, 3, 2}));
}

// The arc belongs to a circle about (50, 50) with radius 50, drawn from 0 to 90 degrees, hence its
// ends. At 44 degrees the point is (50 + 35.97, 50 + 34.73), which rounds to (86, 85).
TEST_F(MapInfo, AnArcIsALineOfOnePart) {
  const auto parts = PartsAt(Open(Write("Arc 0 0 100 100\n0 90\n", "a")), 0);
  ASSERT_EQ(parts.size(), 1);
  EXPECT_EQ(parts[0].front(), (DPoint{100, 50}));
  EXPECT_THAT(parts[0], testing::Contains(DPoint{86, 85}));  // 44 degrees round.
  EXPECT_EQ(parts[0].back(), (DPoint{50, 100}));
}

// The first ring runs counter-clockwise, the other two clockwise. The second is a hole and the
// third is not, so direction cannot tell them apart; lying inside the first ring does.
TEST_F(MapInfo, RegionsKeepTheirHolesWhicheverWayTheirRingsRun) {
  const auto source =
      Open(Write("Region 3\n5\n0 0\n9 0\n9 9\n0 9\n0 0\n5\n2 2\n2 7\n7 7\n7 2\n2 2\n"
                 "5\n20 20\n20 30\n30 30\n30 20\n20 20\n",
                 "a"));
  EXPECT_EQ(source->GetShapeType(), mcPolygonShape);
  EXPECT_THAT(PartsAt(source, 0), ElementsAre(Square(0, 9), Hole(2, 7), Square(20, 30)));
  // This box lies in the rim between the outer ring and the hole, the next one wholly inside the
  // hole.
  EXPECT_EQ(Meeting(source, {0.5, 1.5, 1.5, 0.5}), Ids{0});
  EXPECT_EQ(Meeting(source, {4, 5, 5, 4}), Ids{});
}

// GDAL writes a multipoint as so many points, so no table can be made for this.
TEST_F(MapInfo, AMultipointBelongsToAPointLayerButIsNoShape) {
  const CHandle<void, OGR_G_DestroyGeometry> multipoint(OGR_G_CreateGeometry(wkbMultiPoint));
  EXPECT_EQ(ToLayerType(wkbMultiPoint), mcPointShape);
  // The geometry goes straight to the reader, with no table between them. CHandle destroys it when
  // the test ends.
  EXPECT_FALSE(CTabShapeReader().Read(multipoint.get(), *MakeRef<CShapeRecord>()));
}

// Rows without an object do not count towards the type, so a None beside a rectangle still gives a
// polygon layer. Two types together, or no object at all, leave the table unopened, which the
// cases mark with kNullShape.
TEST_F(MapInfo, OnlyATableOfOneTypeOpens) {
  const std::string region = "Rect 0 0 1 1\n";
  const std::pair<std::string, ShapeType> cases[] = {
      {"Point 1 1\nNone\n", mcPointShape},       {"None\n" + region, mcPolygonShape},
      {region + "Point 1 1\n", kNullShape},      {region + "Line 0 0 1 1\n", kNullShape},
      {"Point 1 1\nLine 0 0 1 1\n", kNullShape}, {"None\nNone\n", kNullShape},
  };
  for (int i = 0; const auto& [objects, type] : cases) {
    // Each case has a file of its own, 0.tab, 1.tab and so on, so none reads what another left
    // behind.
    const auto source = OpenBuiltinDataSource(Write(objects, "ab", std::to_string(i++) + ".tab"));
    EXPECT_EQ(source != nullptr, type != kNullShape) << objects;
    EXPECT_EQ(source ? source->GetShapeType() : kNullShape, type) << objects;
  }
}

TEST_F(MapInfo, SearchesPassOverDeletedRowsAndThoseWithoutAShape) {
  const std::string path = Write("Point 1 1\nPoint 2 2\nNone\nPoint 3 3\n", "abcd");
  DeleteRow(path, 1);
  const auto source = Open(path);
  // SearchAll does visit the deleted row, which shows an empty value and no points. Row "c" keeps
  // its value.
  EXPECT_EQ(Listing(source), (Texts{"a,1", ",0", "c,0", "d,1"}));
  EXPECT_EQ(Meeting(source, kEverywhere), (Ids{0, 3}));
  // Without a search shape there is nothing to compare, so row 2 is found although it has no
  // object; the deleted row 1 still is not.
  EXPECT_EQ(IdsOf(source->SearchShape(nullptr, mcInside, nullptr)), (Ids{0, 2, 3}));
}

// A deleted row keeps its number, so that identifiers stay, and so the table counts it; it has
// neither values nor a shape. A row without an object has a null shape, as a shapefile's record
// may. Statistics and exports see what GDAL sees.
TEST_F(MapInfo, DeletedRowsAndRowsWithoutAnObjectHaveNullShapes) {
  const std::string path = WriteMapInfoTable(folder / "a.tab", {"name Char(5)", "n Integer"},
                                             "Point 1 1\nPoint 2 2\nNone\nPoint 4 4\nPoint 5 5\n",
                                             "a,10\nb,20\nc,30\nd,40\ne,50\n");
  DeleteRow(path, 1);
  DeleteRow(path, 3);
  const ComPtr<IRecordset> records = MakeRef<CRecordset>(Open(path)->SearchAll());
  EXPECT_EQ(Get(records, &IRecordset::get_RecordCount), 5);
  const std::tuple<std::string, ShapeType, VARTYPE, std::string> expected[] = {
      {"0", mcPointShape, VT_BSTR, "a"}, {"1", kNullShape, VT_NULL, "Null"},
      {"2", kNullShape, VT_BSTR, "c"},   {"3", kNullShape, VT_NULL, "Null"},
      {"4", mcPointShape, VT_BSTR, "e"},
  };
  for (const auto& [id, type, value_type, name] : expected) {
    // The field is asked for anew at each record, and a deleted row answers VT_NULL rather than an
    // empty string.
    const Variant value = Get(records, &IRecordset::get_Value, Variant(u"name"));
    EXPECT_EQ(std::tuple(ToText(Get(records, &IRecordset::get_FeatureID)),
                         Get(Get(records, &IRecordset::get_Shape), &ICShape::get_ShapeType),
                         value.vt, ToText(value)),
              std::tuple(id, type, value_type, name));
    records->MoveNext();
  }
  EXPECT_EQ(TakeError(), "");

  // The loop has moved the recordset past its last record, yet statistics and export cover the
  // whole table. The rows that remain hold 10, 30 and 50, hence a count of 3 and a sum of 90.
  const auto statistics = Get(records, &IRecordset::CalculateStatistics, Text("n"));
  EXPECT_EQ(Get(statistics, &IStatistics::get_Count), 3);
  EXPECT_EQ(Get(statistics, &IStatistics::get_Sum), 90);
  ASSERT_TRUE(Get(records, &IRecordset::Export, Text(folder / "export.shp")));
  const auto read_by_gdal = [](const std::string& file) {
    std::vector<std::pair<Parts, Texts>> rows;
    for (const Row& row : GdalFile(file).rows) rows.emplace_back(row.parts, row.values);
    return rows;
  };
  // Both files are read by GDAL, so any difference stems from the export. GDAL leaves out the two
  // deleted rows, which makes three of five.
  const auto rows = read_by_gdal(path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(read_by_gdal(folder / "export.shp"), rows);
}

// The record is taken before the source closes: it stays readable afterwards, while the cursor
// yields no more records.
TEST_F(MapInfo, FieldsAndValuesFollowTheirTypes) {
  const auto source = Open(WriteMapInfoTable(
      folder / "a.tab", {"i Integer", "f Float", "d Decimal(8,2)", "c Char(7)", "day Date"},
      "Point 1 1\n", "-12,2.5,3.75,41 st,20240229\n"));
  const auto cursor = CursorAt(source, 0);
  const ComPtr<CRecord> record = cursor->GetRecord();
  source->Close();
  EXPECT_EQ(cursor->GetRecord(), nullptr);

  const std::tuple<std::string, FieldType, int, int, VARTYPE, std::string> expected[] = {
      {"i", mcInteger, 11, 0, VT_I4, "-12"},
      {"f", mcDouble, 16, 6, VT_R8, "2.5"},
      {"d", mcDouble, 8, 2, VT_R8, "3.75"},
      {"c", mcChar, 7, 0, VT_BSTR, "41 st"},
      {"day", kNoFieldType, 10, 0, VT_BSTR, "2024/02/29"},
  };
  for (int field = 0; const auto& description : expected) {
    const auto [name, type, width, decimals] = DescribeField(record->GetFieldInfo(), field);
    // The index advances here, so DescribeField must come before this line.
    const Variant value = record->GetFieldAsVariant(field++).value();
    EXPECT_EQ(std::tuple(name, type, width, decimals, value.vt, ToText(value)), description);
  }
  // The leading digits of "41 st" are read as the number.
  EXPECT_EQ(record->GetFieldAsInteger(3), 41);
  EXPECT_EQ(record->GetFieldAsDouble(0), -12);
  EXPECT_EQ(record->GetFeatureID()->lVal, 0);
  // Five fields have indexes 0 to 4, so 5 and -1 both give an empty result.
  EXPECT_FALSE(record->GetFieldAsVariant(5));
  EXPECT_FALSE(record->GetFieldAsInteger(-1));
}

// The byte C6 is Æ in the Latin code page and Ж in the Cyrillic one, so the character read tells
// which set was used. An unknown set falls back to the reading that "Neutral" gives.
TEST_F(MapInfo, TextsAreReadInTheTablesCharacterSetAndAWarningIsNoFailure) {
  const std::string path = Write("Point 1 1\n", "\xC6");
  const std::string header = ReadFile(path);
  const auto read_as = [&](const std::string& charset) {
    // The name is replaced in a fresh copy of the first header, so calls do not build on one
    // another; 7 is the length of "Neutral".
    WriteFile(path, std::string(header).replace(header.find("Neutral"), 7, charset));
    return ToText(CursorAt(Open(path), 0)->GetRecord()->GetFieldAsVariant(0).value());
  };
  EXPECT_EQ(read_as("Neutral"), "Æ");
  EXPECT_EQ(read_as("WindowsCyrillic"), "Ж");
  EXPECT_EQ(read_as("NoSuchSet"), "Æ");
}

TEST_F(MapInfo, TheIndexIsUsedUntilTheTableIsNewer) {
  const std::string path = Countries();
  const DRect alps{6, 48, 12, 45};
  // A cursor that reads through the index does not know its count beforehand and reports a
  // negative one, which serves here as the sign that the index is in use.
  const auto uses_index = [&] { return Open(path)->SearchExtent(alps)->GetRecordCount() < 0; };
  EXPECT_FALSE(uses_index());
  ASSERT_TRUE(BuildSpatialIndex(folder / "COUNTRIES.TAB", 0));
  EXPECT_TRUE(uses_index());
  // Moving the time by an hour spares a wait and does not depend on how finely the file system
  // keeps times.
  std::filesystem::last_write_time(path,
                                   std::filesystem::last_write_time(path) + std::chrono::hours(1));
  EXPECT_FALSE(uses_index());
}

// A table kept open reads what a new one reads once its files are written again, and follows its
// index: one that is built, left behind by the data, or removed.
TEST_F(MapInfo, AKeptTableFollowsItsFilesAndItsIndex) {
  const std::string path = Countries();
  const auto kept = Open(path);
  const auto uses_index = [&] { return kept->SearchExtent({6, 48, 12, 45})->GetRecordCount() < 0; };
  // ASSERT_TRUE needs a function that returns void and leaves only this lambda, so the test goes
  // on if building fails.
  const auto build_index = [&] { ASSERT_TRUE(BuildSpatialIndex(folder / "COUNTRIES.TAB", 0)); };
  EXPECT_FALSE(uses_index());
  build_index();
  EXPECT_TRUE(uses_index());
  std::filesystem::last_write_time(path,
                                   std::filesystem::last_write_time(path) + std::chrono::hours(1));
  EXPECT_FALSE(uses_index());
  build_index();
  // The table's time lies an hour ahead of the clock, so an index written now would still look
  // older. Its time is set past the table's.
  std::filesystem::last_write_time(folder / "COUNTRIES.ttx",
                                   std::filesystem::last_write_time(path) + std::chrono::hours(1));
  EXPECT_TRUE(uses_index());
  std::filesystem::remove(folder / "COUNTRIES.ttx");
  EXPECT_FALSE(uses_index());

  const auto table = Open(Write("Point 1 1\nPoint 2 2\n", "ab"));
  // This first search makes the table read its old files before they are written again under the
  // same name.
  EXPECT_EQ(IdsOf(table->SearchAll()), (Ids{0, 1}));
  Write("Point 1 1\nPoint 2 2\nPoint 3 3\n", "xyz");
  // The box holds (3, 3) alone, a point found only in the new files, and "x" below stands where
  // "a" was.
  EXPECT_EQ(IdsOf(table->SearchExtent({2.5, 4, 4, 2.5})), (Ids{2}));
  EXPECT_EQ(TextOf(*CursorAt(table, 0)->GetRecord(), 0), "x");
}

// The .prj file that comes with the example has no effect. Once its content is also there as a
// .tpj file, a newly opened table has a coordinate system.
TEST_F(MapInfo, TheCoordinateSystemComesFromTheProjectionFileAlone) {
  const std::string path = Countries();
  EXPECT_EQ(Open(path)->GetCoordSystem(), nullptr);
  std::filesystem::copy(folder / "countries.prj", folder / "countries.tpj");
  EXPECT_FALSE(Require(Open(path)->GetCoordSystem())->IsLocal());
}

// West's rows take 0 and 1, so the one row of the tile in the folder "east" becomes 2. The five
// points in each listing are a rectangle's closed ring.
TEST_F(MapInfo, ASeamlessTableNumbersTheFeaturesOfItsTablesInTurn) {
  std::filesystem::create_directory(folder / "east");
  Write("Rect 0 0 1 1\nRect 2 2 3 3\n", "ab", "west.tab");
  Write("Rect 50 50 60 60\n", "c", "east/tile.tab");
  Write("Point 1 1\n", "d", "points.tab");
  const std::string path = WriteSeamlessTable(folder / "all.tab", {"west.tab", "east\\tile.tab"});
  ASSERT_TRUE(BuildSpatialIndex(path, 0));
  const auto source = Open(path);
  EXPECT_EQ(source->GetShapeType(), mcPolygonShape);
  EXPECT_EQ(Listing(source), (Texts{"a,5", "b,5", "c,5"}));
  // The box runs from 2.5 to 55 both ways. It cuts "b" at 2 to 3 and "c" at 50 to 60, and misses
  // "a", which ends at 1.
  EXPECT_EQ(Meeting(source, {2.5, 55, 55, 2.5}), (Ids{1, 2}));

  // One list adds a table of points to one of polygons, the other names a table that was not
  // written. Either entry spoils the whole list, although its first table is sound.
  for (const std::string other : {"points", "missing"}) {
    EXPECT_FALSE(OpenBuiltinDataSource(
        WriteSeamlessTable(folder / (other + "2.tab"), {"west.tab", other + ".tab"})));
  }
}

// GDAL opens the first table of a seamless table's list without asking whether it could, so a
// table that it would trip over is refused before GDAL sees it. Each case runs in a child process,
// where a crash fails the test alone.
TEST_F(MapInfo, ASeamlessTableThatGdalCannotOpenIsRefused) {
  Write("Rect 0 0 1 1\n", "a", "tile.tab");
  Write("Rect 0 0 1 1\n", "b", "damaged.tab");
  WriteFile(folder / "damaged.map", ReadFile(folder / "damaged.map").substr(0, 1000));
  const auto list = [&](const std::string& name, const std::vector<std::string>& tables) {
    return WriteSeamlessTable(folder / (name + ".tab"), tables);
  };
  // Shortens the list's .dat file alone and leaves its other files whole, so that nothing else can
  // cause the refusal.
  const auto list_cut_to = [&](const std::string& name, std::size_t size) {
    const std::string path = list(name, {"tile.tab", "tile.tab"});
    WriteFile(folder / (name + ".dat"), ReadFile(folder / (name + ".dat")).substr(0, size));
    return path;
  };
  const std::string unreadable = list("unreadable", {"tile.tab", "tile.tab"});
  Patch(folder / "unreadable.id", 0, "\x14\x40\0\0\x3d\x04\0\0");
  const std::string deleted = list("deleted", {"tile.tab"});
  // The rows of this .dat file begin at byte 65, and an asterisk in a row's first byte marks it as
  // deleted.
  Patch(folder / "deleted.dat", 65, "*");
  const std::pair<std::string, std::string> cases[] = {
      {"no table", list("empty", {})},
      {"a list of 45 bytes", list_cut_to("short", 45)},
      {"a list without its last row", list_cut_to("cut", 65 + 201)},
      {"no row that is not deleted", deleted},
      {"no object that can be read", unreadable},
      {"a damaged first table", list("first", {"damaged.tab", "tile.tab"})},
      {"a missing first table", list("missing", {"nothing.tab", "tile.tab"})},
      {"a view first",
       list("view", {WriteViewTable(folder / "v.tab", "tile", "tile"), "tile.tab"})},
  };
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // A death test takes it over.
  // In this style the child starts the program afresh and runs the test again up to the statement,
  // so it writes all the tables above for itself.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& [name, path] : cases) {
    // The child exits with 0 if the table was refused and 1 if it opened. A crash ends it by a
    // signal, which is no exit code and fails too.
    EXPECT_EXIT(std::exit(OpenBuiltinDataSource(path) ? 1 : 0), testing::ExitedWithCode(0), "")
        << name;
  }
  // The fixture's destructor reads a capture, so one has to be running again.
  testing::internal::CaptureStderr();
  // A sound list written the same way does open, so the refusals above are due to the damage.
  EXPECT_TRUE(OpenBuiltinDataSource(list("sound", {"tile.tab", "tile.tab"})));
}

// The two tables hold their keys in opposite orders, so a join by row number would give 8 the size
// 700. The shape comes from "towns", as "sizes" has none, and the key appears once.
TEST_F(MapInfo, AViewJoinsTheFieldsOfItsTables) {
  WriteMapInfoTable(folder / "towns.tab", {"key Integer", "name Char(5)"}, "Point 1 1\nPoint 2 2\n",
                    "8,a\n7,b\n");
  WriteMapInfoTable(folder / "sizes.tab", {"key Integer", "size Integer"}, "None\nNone\n",
                    "7,700\n8,800\n");
  const auto source = Open(WriteViewTable(folder / "view.tab", "towns", "sizes"));
  EXPECT_EQ(source->GetShapeType(), mcPointShape);
  EXPECT_EQ(Listing(source), (Texts{"8,a,800,1", "7,b,700,1"}));
}

TEST_F(MapInfo, SeamlessTablesAndViewsReadEachTableInItsOwnCharacterSet) {
  // Returns the path it was given, so that it can wrap a call that writes a table.
  const auto latin1 = [](const std::string& path) {
    const std::string header = ReadFile(path);
    WriteFile(path, std::string(header).replace(header.find("Neutral"), 7, "WindowsLatin1"));
    return path;
  };
  // In each pair one table names its character set and the other stays "Neutral", so a set applied
  // to the pair as a whole would show up in the texts.
  latin1(WriteMapInfoTable(folder / "towns.tab", {"key Integer", "name Char(9)"},
                           "Point 1 1\nPoint 2 2\n", "8,C\xF4te\n7,\xC6\n"));
  WriteMapInfoTable(folder / "sizes.tab", {"key Integer", "size Char(5)"}, "None\nNone\n",
                    "7,\xC6\n8,\xF4\n");
  const std::string view = WriteViewTable(folder / "view.tab", "towns", "sizes");
  WriteMapInfoTable(folder / "west.tab", {"name Char(9)"}, "Point 1 1\n", "\xC6\n");
  latin1(WriteMapInfoTable(folder / "east.tab", {"name Char(9)"}, "Point 5 5\n", "C\xF4te\n"));
  const std::string seamless = WriteSeamlessTable(folder / "all.tab", {"west.tab", "east.tab"});

  // Texts of a table without a character set reach the code page as they are stored. Nothing may
  // use the code page before the death test, whose process runs this far once more.
  const auto listings = [&] { return std::vector{Listing(Open(view)), Listing(Open(seamless))}; };
  // This is a function rather than a value because WideToAnsi uses the code page.
  const auto expected = [] {
    const std::string cote = WideToAnsi(u"C\u00F4te"), ae = WideToAnsi(u"\u00C6");
    return std::vector<Texts>{{"8," + cote + ",\xF4,1", "7," + ae + ",\xC6,1"},
                              {"\xC6,1", cote + ",1"}};
  };
  const auto in_another_code_page = [&] {
    // The variable must be set before the first text is converted in this process.
    setenv("ORVANE_CODEPAGE", "1252", 1);
    const std::vector<Texts> found = listings();
    // What was found goes to the child's error stream, which GoogleTest shows when the exit code
    // is wrong.
    for (const Texts& lines : found) std::cerr << testing::PrintToString(lines) << '\n';
    std::exit(found == expected() ? 0 : 1);
  };
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // A death test takes it over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");         // A new process, whose code page is new.
  EXPECT_EXIT(in_another_code_page(), testing::ExitedWithCode(0), "");
  testing::internal::CaptureStderr();
  // The same comparison follows in this process, with the code page it already has.
  EXPECT_EQ(listings(), expected());
}

TEST_F(MapInfo, ATableThatNamesItselfIsNotFollowed) {
  EXPECT_FALSE(OpenBuiltinDataSource(WriteViewTable(folder / "view.tab", "view", "view")));
  const auto seamless = Open(WriteSeamlessTable(folder / "all.tab", {"all.tab"}));
  EXPECT_EQ(Listing(seamless), Texts{"all.tab,5"});  // Its own list, read as a native table.
}

TEST_F(MapInfo, NoNameReachesGdalsVirtualFiles) {
  WriteMapInfoTable(folder / "a.tab", {"key Integer"}, "Point 1 1\n", "1\n");
  const auto copy_all = [&](const std::string& name) {
    return CPLCopyFile(("/vsimem/" + name).c_str(), (folder / name).c_str()) == 0;
  };
  // With the files copied, the virtual names do lead to a table, so a refusal cannot come from a
  // file that is not there. CPLCopyFile takes the new name first and returns 0 on success.
  ASSERT_TRUE(std::ranges::all_of(folder.Names(), copy_all));
  WriteSeamlessTable(folder / "all.tab", {"/vsimem/a.tab"});
  WriteViewTable(folder / "view.tab", "/vsimem/a", "/vsimem/a");

  // Given by its name alone, a table has no folder for GDAL to put before the names in it.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  // The plain name opens from here, so the current folder is not what makes the paths below fail.
  EXPECT_TRUE(OpenBuiltinDataSource("a.tab"));
  for (const char* path : {"/vsimem/a.tab", "all.tab", "view.tab"}) {
    EXPECT_FALSE(OpenBuiltinDataSource(path)) << path;
  }
  // The folder and the virtual files belong to the whole process and would outlast the test. The
  // checks since the folder changed are EXPECTs, so these lines are reached even if one fails.
  std::filesystem::current_path(before);
  VSIRmdirRecursive("/vsimem/");
}

TEST_F(MapInfo, ATableThatIsCutShortDoesNotOpen) {
  const std::string path = Countries();
  for (const std::string extension : {".tab", ".dat", ".map", ".id"}) {
    // The content is kept before the first cut and written back after the last, so one file at a
    // time is damaged.
    const std::string file = folder / ("countries" + extension), whole = ReadFile(file);
    for (const std::size_t size : {std::size_t{0}, whole.size() / 2}) {
      WriteFile(file, whole.substr(0, size));
      EXPECT_FALSE(OpenBuiltinDataSource(path)) << extension << " of " << size;
      EXPECT_FALSE(BuildSpatialIndex(path, 0));
    }
    WriteFile(file, whole);
  }
}

TEST_F(MapInfo, ADamagedRecordFailsAlone) {
  const std::string path = Write("Point 1 1\nPoint 2 2\nPoint 3 3\n", "abc");
  // An .id file holds four bytes for each row, so offset 4 is the second row's entry and its
  // neighbours stay readable.
  Patch(folder / "a.id", 4, "\xF0\xFF\xFF\x0F");
  EXPECT_EQ(Listing(Open(path)), (Texts{"a,1", "?", "c,1"}));
}

// Sound and damaged tables alternate within each thread, so an error left over from one read, or
// from another thread, would change some listing.
TEST_F(MapInfo, ThreadsReadAndFailApart) {
  const std::string sound = Countries(), damaged = Write("Point 1 1\nPoint 2 2\n", "ab");
  Patch(folder / "a.id", 0, "\xF0\xFF\xFF\x0F");
  const auto read = [&] {
    Texts lines;
    for (const std::string& path : {sound, damaged, sound, damaged}) {
      std::ranges::move(Listing(Open(path)), std::back_inserter(lines));
    }
    return lines;
  };
  // The threads use `sound` and `damaged` by reference. Futures from std::async wait when
  // destroyed, so these outlive the threads even if the test ends early.
  std::vector<std::future<Texts>> threads(8);
  for (auto& thread : threads) thread = std::async(std::launch::async, read);
  // This runs beside the other threads, and each of them must match it line for line.
  const Texts alone = read();
  for (auto& thread : threads) EXPECT_EQ(thread.get(), alone);
}

}  // namespace
}  // namespace orvane::test
