// Joining 100,000 records to as many rows, against a join a tenth of that size.

#include <stdexcept>
#include <string>

#include "bench/ratio.h"
#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane::bench {
namespace {

// The rows are in another order than the records, as they would be in earnest.
constexpr std::string_view kPrepare = R"v(
  path = WScript.Arguments(0) : count = WScript.Arguments(1)
  Set db = CreateObject("ADODB.Connection")
  db.Open path & ".db"
  db.Execute "CREATE TABLE n AS WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL" & _
    " SELECT i + 1 FROM c WHERE i < " & count & ") SELECT i FROM c;" & _
    "CREATE TABLE figures AS SELECT i AS id, 'parcel ' || i AS name, i AS price FROM n" & _
    " ORDER BY i * 7919 % " & count
  Set map = CreateObject("Orvane.Map")
  map.AddLayer db.Execute("SELECT i AS id, 'parcel ' || i AS name, i AS x, i AS y FROM n")
  map.Layer(0).Recordset.Export path & ".shp"
)v";

constexpr std::string_view kJoin = R"v(
  path = WScript.Arguments(0) : key = WScript.Arguments(1)
  Set figures = CreateObject("ADODB.Recordset")
  figures.Open "SELECT " & key & ", price FROM figures", path & ".db"
  Set map = CreateObject("Orvane.Map")
  map.AddLayer path & ".shp"
  map.Layer(0).AddRelate key, figures, key
  WScript.Echo map.Layer(0).Recordset.CalculateStatistics("price").Sum
)v";

/// A shapefile and a database, each with the numbers from 1 to `count`.
class Parcels {
 public:
  explicit Parcels(std::int64_t count) : sum_(std::to_string(count * (count + 1) / 2) + '\n') {
    test::ScriptOutput(kPrepare, {folder_ / "parcels", std::to_string(count)});
  }

  /// A whole request: it reads the rows, indexes them and finds each record's.
  void Join(const std::string& key) const {
    if (test::ScriptOutput(kJoin, {folder_ / "parcels", key}) != sum_) {
      throw std::runtime_error("The join has lost rows.");
    }
  }

 private:
  test::TempFolder folder_;
  std::string sum_;
};

void Join(benchmark::State& state, const char* key) {
  const Parcels many(100'000), few(10'000);
  MeasureRatio(
      state, 15, [&] { many.Join(key); }, [&] { few.Join(key); });
}

BENCHMARK_CAPTURE(Join, ByNumber, "id")->Apply(AsRatio);
BENCHMARK_CAPTURE(Join, ByText, "name")->Apply(AsRatio);

}  // namespace
}  // namespace orvane::bench
