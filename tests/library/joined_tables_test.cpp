/*
 * Joins database tables to the fields of a map layer through `AddRelate` and checks what scripts
 * then see. Most tests send a script through `WithFigures`, which puts the shared helpers, the
 * countries layer and the `figures` table in front of it, and compare the echoed text or the saved
 * pictures. Joined fields are expected in records, searches, renderers, labels and exports alike.
 * A layer takes over the recordsets joined to it: `RemoveRelates` closes them.
 */
#include <gtest/gtest.h>

#include "platform/system/path.h"
#include "tests/library/database_script.h"
#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

/// Runs a script that has the countries as `lands`, and a table of figures for some of them.
std::string WithFigures(const std::string& script, const std::string& argument = "") {
  // The countries file is argument 0 of the script, and `argument` becomes argument 1. The rows
  // are chosen for their edge cases: Brazil occurs twice, Atlantis matches no country, and
  // `CONTINENT` repeats a field of the countries in other letter case, with "?" as a value that
  // must never show up.
  return ScriptOutput(kDatabaseScript + R"v(
    map.AddLayer WScript.Arguments(0)
    Set lands = map.Layer(0)
    db.Execute "CREATE TABLE figures (land TEXT, score INTEGER, CONTINENT TEXT, coin TEXT);" & _
      "INSERT INTO figures VALUES ('Côte d''Ivoire', 7, '?', 'XOF'), ('Brazil', 3, '?', 'BRL')," & _
      " ('Brazil', 99, '?', 'USD'), ('Mali', 5, '?', 'XOF'), ('Atlantis', 1, '?', NULL)"
    Set figures = Rows("SELECT * FROM figures")
    Function Land(code)
      Set Land = lands.SearchExpression("iso_a3 = '" & code & "'")
    End Function
  )v" + script,
                      {SourcePath("examples/data/countries.shp"), argument});
}

TEST(JoinedTables, GiveEachRecordTheNewFieldsOfItsFirstRow) {
  // Both rounds expect the same text, so an index set beforehand must not change a result. The 5
  // fields of the countries grow to 7, as the key `land` and the repeated `CONTINENT` are left
  // out. Brazil gives 3, not 99, and Canada, without a row, gives Null. The last True means that
  // the key column is optimized even where the script set no index.
  for (const std::string index : {"", "land"}) {
    EXPECT_EQ(WithFigures(R"v(
      figures.Index = WScript.Arguments(1)
      WScript.Echo CStr(lands.AddRelate("NAME", figures, "Land"))
      With lands.Recordset
        WScript.Echo .RecordCount, .FieldCount, .FieldName(5), .FieldType(5), .FieldName(6)
      End With
      For Each code In Array("CIV", "BRA", "CAN")
        WScript.Echo Listed(Land(code), "score") & Listed(Land(code), "continent")
      Next
      WScript.Echo Listed(lands.SearchExpression("score > 4 And pop_est > 0"), "iso_a3")
      WScript.Echo Listed(lands.SearchByDistanceEx(At(-5, 7), 60, mcIntersect, "score > 0"), "coin")
      WScript.Echo CStr(figures("land").Properties("Optimize").Value))v",
                          index),
              "True\n177 7 score 2 coin\n7 Africa \n3 South America \nNull North America \n"
              "MLI CIV \nXOF XOF BRL \nTrue\n")
        << index;
  }
}

TEST(JoinedTables, ColourTheMap) {
  const TempFolder folder;
  // Brazil's coin is BRL, so the first renderer entry passes it by and the expression on `score`
  // colours it. A country without a row matches neither entry and keeps the layer's blue.
  WithFigures(R"(
    lands.AddRelate "name", figures, "land"
    lands.Symbol.FillColor = RGB(0, 0, 255)
    lands.Renderer.Field = "coin"
    With lands.Renderer.Add()
      .Value = "XOF"
      .Symbol.FillColor = RGB(255, 0, 0)
    End With
    With lands.Renderer.Add()
      .Expression = "score = 3"
      .Symbol.FillColor = RGB(0, 255, 0)
    End With
    map.FullExtent = Box(-180, 90, 180, -90)
    map.ZoomFull
    map.SaveImage WScript.Arguments(1))",
              folder / "map.bmp");
  const Sketch map = SketchOf(DecodeImageFile(folder / "map.bmp"));
  // The map is 360 by 180 pixels for the whole world, so one pixel is one degree, with row 0 at
  // the north. For example, (-6, 8) is row 82, column 174.
  const auto at = [&](int longitude, int latitude) { return map[90 - latitude][180 + longitude]; };
  EXPECT_EQ(at(-6, 8), 'r');     // Côte d'Ivoire
  EXPECT_EQ(at(-52, -10), 'g');  // Brazil
  EXPECT_EQ(at(100, 62), 'b');   // Russia, which has no row
}

TEST(JoinedTables, MatchKeysOfEveryTypeAsValuesAlone) {
  // The quoted keys would match or do damage if they were pasted into SQL. 9007199254740993 and
  // its neighbour become equal once converted to floating point, so Null there requires an exact
  // comparison of integers. '004' still finds the integer 4, while NULL and BLOB keys find
  // nothing, not even their equals.
  const struct {
    std::string type, key, row_type, row_key, found;
  } kCases[] = {
      {"TEXT", "'x'' OR ''1''=''1'", "TEXT", "'x'", "Null"},
      {"TEXT", "'''; DROP TABLE t; --'", "TEXT", "'''; DROP TABLE t; --'", "1"},
      {"TEXT", "'Ōsaka 大阪  '", "TEXT", "'Ōsaka 大阪'", "1"},
      {"TEXT", "'004'", "INTEGER", "4", "1"},
      {"INTEGER", "-4", "TEXT", "'-4'", "1"},
      {"INTEGER", "9007199254740993", "INTEGER", "9007199254740992", "Null"},
      {"REAL", "1.5e20", "REAL", "1.5e20", "1"},
      {"DATE", "'2001-03-05'", "DATE", "'2001-03-05'", "1"},
      {"DATE", "'2001-03-05'", "DATE", "'2001-05-03'", "Null"},
      {"BOOLEAN", "1", "BOOLEAN", "1", "1"},
      {"TEXT", "NULL", "TEXT", "NULL", "Null"},
      {"BLOB", "X'01'", "BLOB", "X'01'", "Null"},
  };
  for (const auto& [type, key, row_type, row_key, found] : kCases) {
    // The key column of `t` is itself named `a] = 'b`, so the column name needs correct quoting as
    // much as the values do.
    const std::string sql = "CREATE TABLE points (x, y, k " + type + ");" +
                            "INSERT INTO points VALUES (0, 0, " + key + ");" +
                            "CREATE TABLE t (\"a] = 'b\" " + row_type + ", found);" +
                            "INSERT INTO t VALUES (" + row_key + ", 1)";
    // `Listed` ends with a space, so a match prints "1 0". The 0 is the left edge of the layer,
    // whose only point lies at x = 0.
    EXPECT_EQ(ScriptOutput(kDatabaseScript + R"v(
      db.Execute WScript.Arguments(0)
      map.AddLayer Rows("SELECT * FROM points")
      map.Layer(0).AddRelate "k", Rows("SELECT * FROM t"), "a] = 'b"
      WScript.Echo Listed(map.Layer(0).Recordset, "found") & map.Layer(0).Extent.Left)v",
                           {sql}),
              found + " 0\n")
        << sql;
  }
}

TEST(JoinedTables, ChainThroughAnyNumberOfRelates) {
  // Relate number i has a single row that leads from 6 + i to 7 + i, and its key is a field the
  // relate before it added. Côte d'Ivoire starts at 7 and climbs to 8, 9 and so on up to 19 in
  // `n12`. Brazil starts at 3, which no row has as a key, so Null runs through the whole chain.
  EXPECT_EQ(WithFigures(R"v(
    lands.AddRelate "name", Rows("SELECT land, score AS n0 FROM figures"), "land"
    For i = 1 To 12
      lands.AddRelate "n" & i - 1, Rows("SELECT " & 6 + i & " AS k, " & 7 + i & " AS n" & i), "k"
    Next
    WScript.Echo Listed(Land("CIV"), "n12") & Listed(Land("BRA"), "n12"))v"),
            "19 Null \n");
}

TEST(JoinedTables, AreExportedWithTheJoinedValues) {
  const TempFolder folder;
  // 5000000000 does not fit in 32 bits and must survive the export. Niger has no row in `d`: in
  // the exported file its score reads 0 and its date is blank, so neither comes back as Null.
  EXPECT_EQ(WithFigures(R"v(
    Set dated = Rows("CREATE TABLE d (land, score INT, since DATE);" & _
      "INSERT INTO d VALUES ('Mali', 5000000000, '1960-09-22'); SELECT * FROM d")
    lands.AddRelate "name", dated, "land"
    lands.SearchExpression("name = 'Mali' Or name = 'Niger'").Export WScript.Arguments(1)
    map.AddLayer WScript.Arguments(1)
    WScript.Echo Listed(map.Layer(0).Recordset, "score") & Listed(map.Layer(0).Recordset, "since"))v",
                        folder / "lands.shp"),
            "5000000000 0 9/22/1960  \n");
}

TEST(JoinedTables, RefuseWhatCannotBeJoined) {
  // An unknown key such as "state" is refused until `Index` is set, and then the join succeeds.
  // The count is 8 there, not 7, because `land` is no longer named as the key and counts as a new
  // field. The same recordset can't be joined twice, nor can a layer's own recordset be joined to
  // it. The final 1 shows that `figures` is still open after all the refusals.
  EXPECT_EQ(WithFigures(R"v(
    Sub Relate(layer, from, source, key)
      WScript.Echo CStr(layer.AddRelate(from, source, key)), layer.Recordset.FieldCount
    End Sub
    Relate lands, "title", figures, "land"
    Relate lands, "name", figures, "state"
    Relate lands, "name", "figures", "land"
    Relate lands, "name", db, "land"
    Relate lands, "name", Nothing, "land"
    figures.Index = "land"
    Relate lands, "name", figures, "state"
    Relate lands, "iso_a3", figures, "coin"
    Set points = Rows("SELECT 1 AS x, 1 AS y UNION SELECT 2, 1")
    map.AddLayer points
    Relate map.Layer(0), "y", points, "x"
    WScript.Echo figures.State)v"),
            "False 5\nFalse 5\nFalse 5\nFalse 5\nFalse 5\nTrue 8\nFalse 8\nFalse 2\n1\n");
}

TEST(JoinedTables, AreRemovedByClosingTheRecordsets) {
  // The second join uses `coin`, which the first one brought in, so the fields are 5 + 2 + 1 = 8.
  // Removing the relates closes both recordsets and their connection, and a second removal does no
  // harm. `mali`, opened earlier, stays usable but shrinks to the 5 fields of the file.
  EXPECT_EQ(WithFigures(R"v(
    Set coins = Rows("SELECT 'XOF' AS code, 'franc' AS word")
    lands.AddRelate "name", figures, "land"
    lands.AddRelate "coin", coins, "code"
    Set mali = Land("MLI")
    WScript.Echo mali("word"), mali.FieldCount
    lands.RemoveRelates
    lands.RemoveRelates
    WScript.Echo figures.State, coins.State, db.State, Land("MLI").FieldCount
    WScript.Echo mali("name"), mali.FieldCount)v"),
            "franc 8\n0 0 0 5\nMali 5\n");
}

TEST(JoinedTables, AreReadByTheirNewNumbersAfterAChange) {
  const TempFolder folder;
  // `score` and `coin` are fields 5 and 6 after the first join and change places after the second.
  // A label or renderer that kept the old numbers would read the wrong column. `swapped` gets a
  // database of its own because `RemoveRelates` closes `db`.
  WithFigures(R"v(
    lands.ShowLabels = True
    lands.LabelExpression = "'' & coin"
    With lands.Renderer.Add()
      .Expression = "score = 3"
      .Symbol.FillColor = RGB(0, 255, 0)
    End With
    lands.AddRelate "name", figures, "land"
    map.SaveImage WScript.Arguments(1) & "/first.bmp"
    Set swapped = CreateObject("ADODB.Recordset")
    swapped.Open "SELECT 'Côte d''Ivoire' AS land, 'XOF' AS coin, 7 AS score" & _
      " UNION SELECT 'Brazil', 'BRL', 3 UNION SELECT 'Mali', 'XOF', 5", ":memory:"
    lands.RemoveRelates
    lands.AddRelate "name", swapped, "land"
    map.SaveImage WScript.Arguments(1) & "/second.bmp")v",
              folder.path());
  // Without some green, two maps that both ignored the join would pass as equal.
  EXPECT_GT(CountPixels(DecodeImageFile(folder / "first.bmp"), kGreen), 0);
  // Comparing inside `EXPECT_TRUE` keeps the bytes of the pictures out of a failure message.
  EXPECT_TRUE(ReadFile(folder / "first.bmp") == ReadFile(folder / "second.bmp"));
}

TEST(JoinedTables, LeaveNoFileOpenWhenAScriptClosesNothing) {
  const TempFolder folder;
  const auto request = [&] {
    return WithFigures(R"v(
      Set stored = CreateObject("ADODB.Recordset")
      stored.Open "CREATE TABLE IF NOT EXISTS t AS SELECT 'MLI' AS code, 8 AS x, 9 AS y;" & _
        "SELECT * FROM t", WScript.Arguments(1)
      lands.AddRelate "iso_a3", stored, "code"
      map.AddLayer stored
      WScript.Echo Land("MLI")("x"), map.Layer(0).SearchExpression("x = 8")("y"))v",
                       folder / "figures.db");
  };
  // The first run creates the table and opens whatever the process keeps open for good, so only
  // the second run is measured. `IF NOT EXISTS` lets that run use the same database file again.
  request();
  const std::size_t open_files = ListDirectory("/proc/self/fd").size();
  EXPECT_EQ(request(), "8 9\n");
  EXPECT_EQ(ListDirectory("/proc/self/fd").size(), open_files);
}

}  // namespace
}  // namespace orvane::test
