/*
 * Runs scripts that add database recordsets to a map as layers, with locations taken from x and y
 * columns or from shapefile records in shp_data. Most tests compare the text that a script prints.
 * The drawing tests save two maps, one from rows and one from an equivalent source, and require
 * identical files.
 */
#include <gtest/gtest.h>

#include "tests/library/database_script.h"
#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

// The two rows without a location come early, where they could hide the others.
const std::string kWells = kDatabaseScript + R"v(
  db.Execute "CREATE TABLE wells (name TEXT, x REAL, y REAL, depth INTEGER, dug DATE);" & _
    "INSERT INTO wells VALUES ('Lost', NULL, 1, 5, NULL), ('Ash', 10, 10, 40, '2001-03-05')," & _
    " ('Odd', 'east', 1, 5, NULL), ('Birch  ', 30, 20, NULL, NULL), ('Cedar', -50, -40, 90, NULL)"
  Set rs = Rows("SELECT * FROM wells")
  map.AddLayer rs
  Set wells = map.Layer(0)
)v";

/// SQL that makes a table of the countries' shapefile records, numbered from 0.
std::string CountriesAsRows() {
  // A shapefile starts with a header of 100 bytes, and each record has 8 bytes of its own before
  // the content. Those 8 stay in the blob.
  constexpr std::size_t kFileHeader = 100, kRecordHeader = 8;
  const std::string file = ReadFile(SourcePath("examples/data/countries.shp"));
  std::string sql = "CREATE TABLE lands (n INTEGER PRIMARY KEY, shp_data BLOB);";
  int number = 0;
  for (auto rest = std::string_view(file).substr(kFileHeader); !rest.empty(); ++number) {
    // The length is big-endian and counts 16-bit words without the record header. Content of 20
    // bytes is stored as 10, which makes a record of 8 + 2 * 10 = 28 bytes. The topmost length
    // byte is not read, so a record must stay below 2^24 words.
    const std::size_t words = BYTE(rest[5]) << 16 | BYTE(rest[6]) << 8 | BYTE(rest[7]);
    const std::string_view record = rest.substr(0, kRecordHeader + 2 * words);
    rest.remove_prefix(record.size());
    sql += "INSERT INTO lands VALUES (" + std::to_string(number) + ", X'";
    // Going through BYTE keeps values from 128 up from becoming negative indices into the digits.
    for (const BYTE byte : record)
      sql += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
    sql += "');";
  }
  return sql;
}

TEST(DatabaseRows, MakeALayerThatAddsNothingToTheFullExtent) {
  // The extent spans the three located rows, yet all five are listed. A closed recordset and one
  // without a y column are refused and leave the layer count at 1, while a query without rows
  // still makes a layer.
  EXPECT_EQ(ScriptOutput(kWells + R"v(
    With wells.Extent
      WScript.Echo wells.Name, wells.LayerType, .Left, .Top, .Right, .Bottom
    End With
    WScript.Echo CStr(map.FullExtent.Left > map.FullExtent.Right)
    Set all = wells.Recordset
    For i = 0 To all.FieldCount - 1
      WScript.Echo all.FieldName(i), all.FieldType(i)
    Next
    WScript.Echo all.RecordCount, Listed(all, "depth")
    closed = map.AddLayer(CreateObject("ADODB.Recordset"))
    WScript.Echo CStr(closed), CStr(map.AddLayer(Rows("SELECT x FROM wells"))), map.LayerCount
    map.AddLayer Rows("SELECT * FROM wells WHERE 0")
    WScript.Echo CStr(map.Layer(0).Recordset.EOF))v"),
            "ADORecordset 0 -50 20 30 -40\nTrue\nname 1\nx 3\ny 3\ndepth 2\ndug 5\n"
            "5 5 40 5 Null 90 \nFalse False 1\nTrue\n");
}

TEST(DatabaseRows, AreSearchedByShapeDistanceAndExpression) {
  const std::pair<std::string, std::string> kCases[] = {
      {"SearchShape(Box(0, 50, 50, 0), mcInside)", "10 30 "},
      {R"(SearchShape(Box(-90, 50, 50, -50), mcIntersect, "depth > 50"))", "-50 "},
      {"SearchShape(Box(100, 50, 150, 0), mcInside)", ""},
      {"SearchByDistanceEx(At(29, 19), 500, mcInside)", "30 10 -50 "},
      {R"(SearchExpression("depth = 5"))", "Null east "},
  };
  // A distance search lists the nearest first, so x = 30 precedes 10 and -50, whereas a shape
  // search keeps the order of the rows. An expression also finds rows that have no location.
  for (const auto& [search, found] : kCases) {
    EXPECT_EQ(ScriptOutput(kWells + "WScript.Echo Listed(wells." + search + R"(, "x"))"),
              found + '\n')
        << search;
  }
}

TEST(DatabaseRows, StayFoundWhileOthersMoveTheRecordset) {
  // The found set keeps its place when rs moves. Move takes the row's number counted from 1: 5 is
  // Cedar, while 6 is past the last row, returns False and stays on Cedar. The sum is 40 + 90 =
  // 130.
  EXPECT_EQ(ScriptOutput(kWells + R"v(
    Set found = wells.SearchExpression("depth > 10")
    rs.MoveFirst
    WScript.Echo found("name"), found.FeatureID, found.RecordCount
    WScript.Echo CStr(found.Move(5.0)), found("name"), found.RecordExtent.Left, found.Shape.ShapeType
    WScript.Echo CStr(found.Move(6)), found("name"), found.CalculateStatistics("depth").Sum)v"),
            "Ash 2 2\nTrue Cedar -50 0\nFalse Cedar 130\n");
}

TEST(DatabaseRows, DrawAndAreLabelledLikeTheSamePointsInMemory) {
  // The extent is set by hand because a layer of rows adds nothing to the full extent that
  // ZoomFull shows.
  const std::string draw = R"(
    map.FullExtent = Box(-180, 90, 180, -90)
    map.ZoomFull
    map.Layer(0).ShowLabels = True
    map.Layer(0).Symbol.FillColor = RGB(255, 0, 0)
    map.SaveImage WScript.Arguments(0))";
  const TempFolder folder;
  ScriptOutput(kWells + R"(wells.LabelField = "name")" + draw, {folder / "rows.bmp"});
  // "Birch" has no trailing blanks here, unlike its row, so equal pictures also show that the
  // blanks don't shift the label.
  ScriptOutput(kDatabaseScript + R"(
    Set points = CreateObject("Orvane.DynamicPoints")
    points.AddPoint 10, 10, "Ash"
    points.AddPoint 30, 20, "Birch"
    points.AddPoint -50, -40, "Cedar"
    map.AddLayer points)" +
                   draw,
               {folder / "points.bmp"});
  // Two empty maps would be equal too, so some red has to be there.
  EXPECT_GT(CountPixels(DecodeImageFile(folder / "rows.bmp"), kRed), 0);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files.
  EXPECT_TRUE(ReadFile(folder / "rows.bmp") == ReadFile(folder / "points.bmp"));
}

TEST(DatabaseRows, WithShapeDataDrawAndAreSearchedLikeTheirShapefile) {
  const std::string use = R"v(
    map.FullExtent = Box(-30, 60, 90, 0)
    map.ZoomFull
    Set lands = map.Layer(0)
    lands.Symbol.FillColor = RGB(255, 0, 0)
    map.SaveImage WScript.Arguments(1)
    Set found = lands.SearchByDistanceEx(At(8, 47), 3, mcIntersect)
    WScript.Echo lands.LayerType, lands.Extent.Top, found.RecordCount, found.Shape.Area
    WScript.Echo lands.SearchShape(At(2, 47), mcPointInPolygon).RecordExtent.Bottom)v";
  // One record breaks off just after its header and one row has no shape data. Neither may change
  // the picture or the search results.
  const std::string damage = "INSERT INTO lands VALUES (1000, X'0000000100000FFF05'), (1001, NULL)";
  const TempFolder folder;
  // The first sort key is 0 for rows 0, 1000 and 1001, so the two bad rows come right after the
  // first country and ahead of all the others, where they could cut the layer short.
  const std::string from_rows = ScriptOutput(kDatabaseScript + R"v(
    db.Execute WScript.Arguments(0)
    map.AddLayer Rows("SELECT * FROM lands ORDER BY n > 0 AND n < 1000, n"))v" +
                                                 use,
                                             {CountriesAsRows() + damage, folder / "rows.bmp"});
  const std::string from_file =
      ScriptOutput(kDatabaseScript + "map.AddLayer WScript.Arguments(0)" + use,
                   {SourcePath("examples/data/countries.shp"), folder / "file.bmp"});
  EXPECT_EQ(from_rows, from_file);
  EXPECT_GT(CountPixels(DecodeImageFile(folder / "rows.bmp"), kRed), 10'000);
  EXPECT_TRUE(ReadFile(folder / "rows.bmp") == ReadFile(folder / "file.bmp"));
}

TEST(DatabaseRows, AreExportedWithTheirValues) {
  const TempFolder folder;
  // The layer was made before the update, yet it finds the new values once rs has been closed and
  // opened again. A missing date comes back from the exported file as an empty value.
  EXPECT_EQ(ScriptOutput(kWells + R"v(
    db.Execute "UPDATE wells SET dug = '2001-11-25 22:30', name = 'Ash à l''eau' WHERE depth = 40"
    rs.Close
    rs.Open "SELECT * FROM wells", db
    wells.SearchExpression("depth > 10").Export WScript.Arguments(0)
    map.AddLayer WScript.Arguments(0)
    For Each field In Array("name", "y", "depth", "dug")
      WScript.Echo Listed(map.Layer(0).Recordset, field)
    Next)v",
                         {folder / "wells.shp"}),
            "Ash à l'eau Cedar \n10 -40 \n40 90 \n11/25/2001 10:30:00 PM  \n");
}

TEST(DatabaseRows, AreExportedWithoutTheirShapeData) {
  const TempFolder folder;
  // The field count of 1 shows that only n was written as an attribute; the shapes went into the
  // shapefile's geometry.
  EXPECT_EQ(ScriptOutput(kDatabaseScript + R"v(
    db.Execute WScript.Arguments(0)
    map.AddLayer Rows("SELECT shp_data, n FROM lands WHERE n IN (3, 4)")
    map.Layer(0).Recordset.Export WScript.Arguments(1)
    map.AddLayer WScript.Arguments(1)
    Set copy = map.Layer(0).Recordset
    WScript.Echo map.Layer(0).LayerType, copy.FieldCount, Listed(copy, "n"))v",
                         {CountriesAsRows(), folder / "lands.shp"}),
            "2 1 3 4 \n");
}

TEST(DatabaseRows, AreClosedWithTheirConnectionByDispose) {
  // Removing the layers leaves the recordset and connection open, but Dispose closes both while rs
  // is a layer. Record sets handed out earlier can still be used and are simply empty, even the
  // one whose layer had already been removed.
  EXPECT_EQ(ScriptOutput(kWells + R"v(
    Set found = wells.SearchExpression("depth > 10")
    map.RemoveAllLayers
    WScript.Echo rs.State, db.State
    map.AddLayer rs
    Set all = map.Layer(0).Recordset
    map.Dispose
    all.MoveFirst
    WScript.Echo rs.State, db.State, CStr(all.EOF), found.FieldCount)v"),
            "1 1\n0 0 True 0\n");
}

TEST(DatabaseRows, ALargeIntegerKeepsEveryDigitInAScript) {
  // The first number is -(2^53 + 1), which a Double can't hold. It would round to the second one,
  // and a < b would be False.
  EXPECT_EQ(ScriptOutput(kDatabaseScript + R"vbs(
    Set ids = Rows("SELECT -9007199254740993 AS a, -9007199254740992 AS b")
    a = ids("a").Value
    WScript.Echo TypeName(a), "#" & a, a < ids("b"), a < 0, IsNumeric(a), Round(a / 1E15)
  )vbs"),
            "Decimal #-9007199254740993 True True True -9\n");
}

}  // namespace
}  // namespace orvane::test
