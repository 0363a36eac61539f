// An expression over the fields of a record: compiled, and evaluated as a filter and as a label.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"

namespace orvane::fuzz {

std::vector<std::string> Seeds() {
  return {
      R"(NAME = 'Elm' And Not OPEN Or COUNT Mod 5 >= RATIO ^ 2 \ 3)",
      R"(Like(UCase(NAME), "[A-F]?*#") Xor FeatureID <> &H1F)",
      R"(IIf(IsNull(BUILT), "", Mid(NAME, 2, 3) & FormatNumber(RATIO * 1.5e2, 1)))",
      R"(DateDiff("ww", DateAdd("m", COUNT, BUILT), #1/2/2003 4:05 PM#) < DatePart("y", BUILT))",
      R"(Join(Filter(Split(Replace(NAME, "l", ",", 1, -1, 1), ","), "E"), String(2, 65)))",
      R"(Round(CCur(RATIO) / CSng("7"), 2) + InStrRev(Hex(COUNT), "C") - CDate("3 May 1999"))",
      "1 : Dim a(3), i : For i = 0 To 3 : a(i) = i : Next : ReDim b(2, 2) : f.Result = a(2) = 2",
      "0\nOn Error Resume Next\nDo While n < 3\nn = n + 1\nSelect Case n\nCase 1, 2\nErr.Raise 5\n"
      "Case Else\nExit Do\nEnd Select\nLoop\nFor Each v In Array(1, Err.Number)\nWith f\n"
      ".Result = v\nEnd With\nNext",
      "g(3)\nEnd Sub\nFunction g(ByVal n)\nConst k = 1\nIf n Then g = g(n - k) Else g = True\n"
      "End Function\nSub Rest",
  };
}

void Fuzz(std::string_view input) {
  static const std::string path = WriteSampleShapefile("places", mcPointShape);
  const auto map = NewMap();
  const auto layer = AddLayer(map, path);
  const Text expression(input);
  ComPtr<IRecordset> found;
  if (FAILED(layer->SearchExpression(expression, found.Receive()))) return;
  layer->put_LabelExpression(expression);
  layer->put_ShowLabels(VARIANT_TRUE);
  Draw(map);
}

}  // namespace orvane::fuzz
