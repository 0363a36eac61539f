/*
 * Runs searches on the sample country and city layers through scripts and compares the names they
 * return. Each search is a piece of script text that is put after a common prelude, and its
 * records come back as one line of output.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

/// The names in the recordset that an expression gives, in its order.
std::string Found(const std::string& search) {
  // Walk ends each name with a semicolon, so an empty recordset still prints a line, with nothing
  // on it.
  const std::string prelude = R"(
    Set map = CreateObject("Orvane.Map")
    map.AddLayer WScript.Arguments(0) & "/countries.shp"
    map.AddLayer WScript.Arguments(0) & "/cities.shp"
    Set countries = map("countries") : Set cities = map("cities")
    Set bern = CreateObject("Orvane.Point") : bern.X = 7.45 : bern.Y = 46.95
    Set iberia = CreateObject("Orvane.Shape") : iberia.MakeRectangle -10, 44, 3.5, 35.9
    Sub Walk(records)
      Do Until records.EOF
        names = names & records("name") & ";"
        records.MoveNext
      Loop
      WScript.Echo names
    End Sub
  )";
  return ScriptOutput(prelude + "Walk " + search, {SourcePath("examples/data")});
}

TEST(SearchScript, RunsEachKindOfSearchAndWalksItsRecords) {
  // The order of the names counts too: the same three cities come in one order from
  // SearchByDistance and in another from SearchByDistanceEx.
  const std::pair<std::string, std::string> cases[] = {
      {"countries.SearchShape(iberia, mcInside)", "Portugal;Spain;"},
      {"countries.SearchShape(iberia, mcIntersect)", "France;Algeria;Portugal;Spain;"},
      {"countries.SearchShape(iberia, mcIntersect, \"continent = 'Africa'\")", "Algeria;"},
      {"countries.SearchShape(bern, mcPointInPolygon)", "Switzerland;"},
      {"countries.SearchByDistance(bern, 3.2)", "Switzerland;"},
      {"cities.SearchByDistance(bern, 2.2)", "Vaduz;Bern;Geneva;"},
      {"cities.SearchByDistanceEx(bern, 2.2, mcIntersect)", "Bern;Geneva;Vaduz;"},
      {"countries.SearchExpression(\"pop_est > 1e9 And LIKE(name, 'i*')\")", "India;"},
      {"countries.SearchExpression(\"pop_est < 0\")", ""},
  };
  for (const auto& [search, names] : cases) EXPECT_EQ(Found(search), names + '\n') << search;
  // One semicolon per record makes this a count of the records.
  EXPECT_EQ(std::ranges::count(Found("cities.Recordset"), ';'), 243);
}

TEST(SearchScript, AFilterWritesNoDebugOutputUnlessTheOperatorAsks) {
  // The capture has to start before the script runs. IsEmpty turns the result of Trace into a
  // condition that holds, so iso_a3 alone decides which country is found.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Found("countries.SearchExpression(\"IsEmpty(f.Trace(String(1000, name) & Chr(10)))"
                  " And iso_a3 = 'CHE'\")"),
            "Switzerland;\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace orvane::test
