// SQL through ADODB: a setup run on a database in memory, a query opened as a recordset and walked,
// searched with Find and drawn as a layer. Each part of the input ends at a line "--".

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "platform/ado/sqlite_connection.h"
#include "platform/ado/static_recordset.h"
#include "tests/support/files.h"

namespace orvane::fuzz {
namespace {

// Small limits, read when the first connection opens, so that no input outlasts the fuzzer's own.
const bool kLimited = [] {
  setenv("ORVANE_SQL_TIME_LIMIT", "2", 1);
  setenv("ORVANE_SQL_MEMORY_LIMIT", "64", 1);
  return true;
}();

constexpr std::string_view kEnd = "\n--\n";

/// The texts in double quotes of the recordset's tests that hold SQL.
std::vector<std::string> SqlOfTests() {
  std::vector<std::string> found;
  const std::regex literal(
      R"re("((?:[^"\\\n]|\\.)*(?:SELECT|CREATE|INSERT|PRAGMA|WITH)(?:[^"\\\n]|\\.)*)")re");
  for (const auto& entry :
       std::filesystem::directory_iterator(test::SourcePath("tests/platform/ado"))) {
    const std::string source = test::ReadFile(entry.path());
    for (auto match = std::sregex_iterator(source.begin(), source.end(), literal);
         match != std::sregex_iterator(); ++match) {
      found.push_back((*match)[1]);
    }
  }
  return found;
}

Variant Dispatch(IDispatch* object) { return Variant(object); }

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {
      "CREATE TABLE p (name TEXT, x REAL, y REAL, n INTEGER, d DATE, b BLOB);"
      "INSERT INTO p VALUES ('Oslo', 10.7, 59.9, 3, '2001-03-05', x'01ff'), ('O''Hare', -87.9, "
      "41.9, NULL, 1e9, NULL)" +
          std::string(kEnd) + "SELECT * FROM p ORDER BY name" + std::string(kEnd) + "name = 'Oslo'",
      "CREATE TABLE s (SHP_DATA BLOB); INSERT INTO s VALUES (zeroblob(8))" + std::string(kEnd) +
          "SELECT SHP_DATA, instr(hex(SHP_DATA), '0'), 'a' LIKE '%' FROM s" + std::string(kEnd) +
          "SHP_DATA <> 1",
  };
  const std::vector<std::string> tests = SqlOfTests();
  for (std::size_t i = 0; i + 1 < tests.size(); i += 2) {
    seeds.push_back(tests[i] + std::string(kEnd) + tests[i + 1] + std::string(kEnd) + "n > 1");
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  (void)kLimited;
  std::string_view parts[3];
  for (std::string_view& part : parts) {
    const std::size_t end = input.find(kEnd);
    part = input.substr(0, end);
    input.remove_prefix(end == input.npos ? input.size() : end + kEnd.size());
  }
  const auto connection = MakeRef<SqliteConnection>();
  ASSERT_EQ(connection->Open(Bstr(u":memory:").get()), S_OK);
  ComPtr<_Recordset> unused;
  connection->Execute(Text(parts[0]), unused.Receive());
  const auto rows = MakeRef<StaticRecordset>();
  if (SUCCEEDED(rows->Open(Text(parts[1]), Dispatch(connection.get()), 3, 1, 1))) {
    rows->Find(Text(parts[2]), 0, adSearchForward, Variant());
    rows->MoveFirst();
    const auto map = NewMap();
    if (const auto layer = AddLayer(map, Dispatch(rows.get()))) {
      Search(layer);
      ReadRecords(Get(layer, &ICLayer::get_Recordset));
      Draw(map);
    }
  }
  // Whatever the SQL did, the connection works on.
  ComPtr<_Recordset> answer;
  ASSERT_EQ(connection->Execute(Bstr(u"SELECT 6 * 7").get(), answer.Receive()), S_OK);
}

}  // namespace orvane::fuzz
