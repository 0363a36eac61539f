#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kAirports = R"(
  Set db = CreateObject("ADODB.Connection")
  db.Open ":memory:"
  db.Execute "CREATE TABLE airports (name TEXT, runways INTEGER, [opened on] DATE, zip TEXT," & _
    " hub BOOLEAN, serial INTEGER);" & _
    "INSERT INTO airports VALUES ('O''Hare', 8, '1955-10-29', '60666', 1, 9007199254740992)," & _
    " ('Orly', 3, '1932-01-01', '094', 0, 9007199254740993), (NULL, NULL, NULL, NULL, NULL, 1)," & _
    " ('Tegel', 2, '1948-11-05', '94', 0, 2), ('Orly', 2, NULL, NULL, 1, 3) -- all of them"
  Set rs = CreateObject("ADODB.Recordset")
  rs.Open "SELECT * FROM airports", db, 3, 1, 1
  Function Place()
    If rs.EOF Then Place = "end" Else Place = rs.Bookmark
  End Function
)";

TEST(Recordset, WalksACopyOfTheRows) {
  EXPECT_EQ(ScriptOutput(kAirports + R"(
    db.Execute "DELETE FROM airports"
    db.Close
    WScript.Echo db.State, rs.State, rs.CursorLocation, rs.RecordCount, rs.Fields.Count
    Set name = rs("NAME")
    Do Until rs.EOF
      WScript.Echo name.Value & "/" & rs(1) & "/" & rs.Fields("zip") & "/" & rs.Fields.Item(4).Value
      rs.MoveNext
    Loop
    rs.Bookmark = 4.0
    WScript.Echo name.Name, name
    rs.Close
    WScript.Echo rs.State, rs.Fields.Count, CStr(rs.ActiveConnection Is db))"),
            "0 1 3 5 6\nO'Hare/8/60666/True\nOrly/3/094/False\n///\nTegel/2/94/False\n"
            "Orly/2//True\nname Tegel\n0 0 True\n");
}

TEST(Recordset, TakesTypesFromDeclarationsAndElseFromValues) {
  const struct {
    std::string declaration, values, expected;  // Type, size, scale, and the first value.
  } kCases[] = {
      {"INTEGER", "(7)", "3 4 255 Long 7"},
      {"INTEGER", "(-5000000000)", "20 8 255 Decimal -5000000000"},
      {"INTEGER", "('many')", "3 4 255 String many"},
      {"REAL", "(1.5)", "5 8 255 Double 1.5"},
      {"DECIMAL(10, 2)", "(3)", "5 8 2 Double 3"},
      {"TEXT", "('Lomé'), ('')", "202 5 255 String Lomé"},
      {"varchar(40)", "('')", "202 40 255 String "},
      {"BLOB", "(X'0102FF')", "205 3 255 Byte() "},
      {"BLOB", "(X'')", "205 1 255 Byte() "},
      {"BOOLEAN", "('true')", "11 2 255 Boolean True"},
      {"DATE", "('2001-03-05')", "135 16 255 Date 3/5/2001"},
      {"DATETIME", "('2001-03-05T13:30:00.25Z')", "135 16 255 Date 3/5/2001 1:30:00 PM"},
      {"DATE", "(julianday('1850-03-05 06:00'))", "135 16 255 Date 3/5/1850 6:00:00 AM"},
      {"TIMESTAMP", "(1000000000)", "135 16 255 Date 9/9/2001 1:46:40 AM"},
      {"DATE", "(1e300)", "135 16 255 Double 1E+300"},
      {"", "(1), (2.5)", "5 8 255 Double 1"},
      {"", "(12), ('a')", "202 2 255 String 12"},
      {"", "(NULL)", "202 1 255 Null "},
  };
  for (const auto& [declaration, values, expected] : kCases) {
    const std::string sql =
        "CREATE TABLE t (f " + declaration + "); INSERT INTO t VALUES " + values;
    EXPECT_EQ(ScriptOutput(R"(
      Set rs = CreateObject("ADODB.Recordset")
      rs.Open WScript.Arguments(0) & "; SELECT * FROM t", ":memory:"
      With rs(0)
        If Not IsArray(.Value) Then text = "" & .Value
        WScript.Echo .Type, .DefinedSize, .NumericScale, TypeName(.Value), text
      End With)",
                           {sql}),
              expected + '\n')
        << sql;
  }
}

TEST(Recordset, FindsTheSameRowsWithAndWithoutAnIndex) {
  const std::pair<std::string, std::string> kCases[] = {
      {"name = 'O''Hare'", "1 "},
      {" NAME='Orly' ", "2 5 "},
      {"name = 'orly'", ""},
      {"name = 'x'' OR ''1''=''1'", ""},
      {"name = ''", ""},
      {"name <> 'Orly'", "1 4 "},
      {"runways = 2", "4 5 "},
      {"runways = '2.0'", "4 5 "},
      {"runways = 2.4", ""},
      {"runways = 'two'", ""},
      {"runways > 2", "1 2 "},
      {"runways <= 3", "2 4 5 "},
      {"zip = 94", "4 "},
      {"hub = True", "1 5 "},
      {"serial = 9007199254740993", "2 "},
      {"[opened on] = '11/5/1948'", "4 "},
      {"opened on < #1/1/1950#", "2 4 "},
      {"opened on >= #11/5/1948#", "1 4 "},
  };
  for (const auto& [criteria, rows] : kCases) {
    EXPECT_EQ(ScriptOutput(kAirports + R"(
      For Each optimized In Array(False, True)
        For i = 0 To rs.Fields.Count - 1
          rs(i).Properties("Optimize") = optimized
        Next
        found = ""
        rs.Find WScript.Arguments(0), 0, 1, 1
        Do Until rs.EOF
          found = found & rs.Bookmark & " "
          rs.Find WScript.Arguments(0), 1
        Loop
        WScript.Echo found & rs(0).Properties("Optimize").Value
      Next)",
                           {criteria}),
              rows + "False\n" + rows + "True\n")
        << criteria;
  }
}

TEST(Recordset, SeeksInTheIndexThatIsNamed) {
  EXPECT_EQ(ScriptOutput(kAirports + R"(
    rs.Index = "name"
    For Each key In Array("Tegel", "Orly", "Gatow", Null, Empty, Array("Tegel"))
      rs.Seek key
      found = found & Place() & " "
    Next
    rs.Index = "runways"
    rs.Seek "3", 1
    WScript.Echo found & Place(), rs.Index)"),
            "4 2 end end end 4 2 runways\n");
}

TEST(Recordset, RefusesWhatItCannotDo) {
  const std::pair<std::string, int> kCases[] = {
      {R"(rs.Find "name = 'Orly'; DROP TABLE airports")", 3001},
      {R"(rs.Find "name = 'Orly")", 3001},
      {R"(rs.Find "runways = 2 OR 1")", 3001},
      {R"(rs.Find "= 2")", 3001},
      {R"(rs.Find "runways = 2", -1)", 3001},
      {R"(db.Execute "DELETE FROM airports" & Chr(0) & " WHERE 0")", 3001},
      {"rs.Bookmark = 6", 3001},
      {R"(rs.Index = "name" : rs.Seek Array("Orly", 2))", 3001},
      {"rs.Bookmark = 5 : rs.MoveNext : rs.MoveNext", 3021},
      {"rs.Bookmark = 5 : rs.MoveNext : x = rs(0).Value", 3021},
      {R"(rs.Find "runways = 2", 0, -1)", 3251},
      {R"(rs.Find "gates = 2")", 3265},
      {R"(rs.Index = "gates")", 3265},
      {"rs.Seek 1", 3265},
      {"Set f = rs(-1)", 3265},
      {"Set f = rs(6)", 3265},
      {"Set f = rs(0) : rs.Close : x = f.Value", 3704},
      {R"(db.Close : db.Execute "SELECT 1")", 3704},
      {R"(rs.Open "SELECT 1", db)", 3705},
      {R"(rs.Close : db.Close : rs.Open "SELECT 1", db)", 3709},
      {R"(rs.Close : rs.Open "SELECT 1", rs)", 3709},
  };
  for (const auto& [statement, number] : kCases) {
    EXPECT_EQ(ScriptOutput(kAirports + "On Error Resume Next\n" + statement +
                           "\nWScript.Echo Err.Number"),
              std::to_string(number) + '\n')
        << statement;
  }
}

TEST(Connection, ReportsTheMessagesOfSqlite) {
  const std::pair<std::string, std::string> kCases[] = {
      {R"(db.Execute "SELECT * FROM ports")", "SQLite: no such table: ports"},
      {R"(rs.Close : rs.Open "SELEKT 1", db)", R"(near "SELEKT": syntax error)"},
      {R"v(db.Execute "SELECT abs(-9223372036854775807 - 1)")v", "integer overflow"},
      {R"(db.Close : db.Open "no/such/folder/x.db")", "unable to open database file"},
  };
  for (const auto& [statement, message] : kCases) {
    EXPECT_THAT(RunScript(kAirports + statement).errors, HasSubstr(message));
  }
}

TEST(Connection, LetsSqlReachNoNativeCode) {
  // A tokenizer's address is not shown, and one of the script's choosing is not called.
  EXPECT_EQ(
      ScriptOutput(kAirports +
                   R"v(WScript.Echo IsNull(db.Execute("SELECT fts3_tokenizer('simple')")(0)))v"),
      "True\n");
  const std::pair<std::string, std::string> kCases[] = {
      {R"v(db.Execute "SELECT fts3_tokenizer('evil', X'4141414141414141');" & _
            "CREATE VIRTUAL TABLE t USING fts3(x, tokenize=evil)")v",
       "fts3tokenize disabled"},
      {R"v(db.Execute "SELECT load_extension('libm.so.6')")v", "not authorized"},
      {R"v(db.Execute "PRAGMA writable_schema = ON;" & _
            "UPDATE sqlite_schema SET sql = 'x' WHERE name = 'airports'")v",
       "PRAGMA writable_schema cannot be set"},
      {R"v(db.Execute "UPDATE sqlite_schema SET sql = 'x' WHERE name = 'airports'")v",
       "may not be modified"},
  };
  for (const auto& [statement, message] : kCases) {
    EXPECT_THAT(RunScript(kAirports + statement).errors, HasSubstr(message)) << statement;
  }
}

TEST(Connection, KeepsItsTablesInAFile) {
  const TempFolder folder;
  EXPECT_EQ(ScriptOutput(R"v(
    Set db = CreateObject("ADODB.Connection")
    db.Open WScript.Arguments(0) & "/towns.db"
    WScript.Echo db.Execute("CREATE TABLE t (n); INSERT INTO t VALUES (4), (5)").State
    db.Close
    db.Open WScript.Arguments(0) & "\TOWNS.DB"
    WScript.Echo db.Execute("SELECT sum(n) FROM t")(0))v",
                         {folder.path()}),
            "0\n9\n");
  EXPECT_THAT(folder.Names(), ElementsAre("towns.db"));
}

}  // namespace
}  // namespace orvane::test
