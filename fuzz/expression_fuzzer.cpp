// An expression over the fields of a record: compiled, and evaluated as a filter and as a label.

#include <fstream>

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "tests/support/files.h"

namespace orvane::fuzz {
namespace {

/// Each with its opening parenthesis.
std::vector<std::string> FunctionsInDictionary() {
  std::vector<std::string> calls;
  std::ifstream dictionary(test::SourcePath("fuzz/expression.dict"));
  for (std::string line; std::getline(dictionary, line);) {
    if (line.ends_with("(\"")) calls.push_back(line.substr(1, line.size() - 2));
  }
  return calls;
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {
      R"(NAME = "Elm" And Not OPEN Or COUNT Mod 5 >= RATIO ^ 2 \ 3)",
      R"(Like(UCase(NAME), "[A-F]?*#") Xor FeatureID <> &H1F)",
      R"(IIf(IsNull(BUILT), "", Mid(NAME, 2, 3) & FormatNumber(RATIO * 1.5e2, 1)))",
      R"(DateDiff("ww", DateAdd("m", COUNT, BUILT), #1/2/2003 4:05 PM#) < DatePart("y", BUILT))",
      R"(Join(Filter(Split(Replace(NAME, "l", ",", 1, -1, 1), ","), "E"), String(2, 65)))",
      R"(Round(CCur(RATIO) / CSng("7"), 2) + InStrRev(Hex(COUNT), "C") - CDate("3 May 1999"))",
      "1 : f.Result = Err.Number",
  };
  for (const std::string& call : FunctionsInDictionary()) {
    for (const char* arguments : {"RATIO", "BUILT", "NAME, COUNT", "COUNT, 2, 1"}) {
      seeds.push_back(call + arguments + ')');
    }
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  static const std::string path = WriteSampleShapefile("places", mcPointShape);
  const auto map = NewMap();
  const auto layer = AddLayer(map, path);
  const Text expression(input);
  ComPtr<IRecordset> found;
  // One record is searched and one drawn, since each may use up all the work that it is allowed.
  const auto around_first = NewRectangle(9, 11, 11, 9);
  if (FAILED(layer->SearchShape(around_first.get(), mcInside, expression, found.Receive()))) return;
  map->putref_Extent(NewRectangle(50, 80, 110, 40).get());
  layer->put_LabelExpression(expression);
  layer->put_ShowLabels(VARIANT_TRUE);
  Draw(map);
}

}  // namespace orvane::fuzz
