// A script as a stranger may write it: compiled and run by the script engine within the limits of
// time and memory that it sets for text that it does not trust, with `WScript` to write to and
// `CreateObject` for the classes whose objects reach no file. A procedure `Expr` that the script
// defines is then called from outside, as the expression evaluator calls its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "fuzz/fuzzer.h"
#include "host/host_objects.h"
#include "host/script_site.h"
#include "platform/com/com_object.h"
#include "platform/script/active_script.h"
#include "platform/script/quiet_script_site.h"
#include "platform/system/code_page.h"
#include "platform/system/scope_exit.h"
#include "tests/support/files.h"
#include "typelib/callout.h"
#include "typelib/callouts.h"
#include "typelib/entry_points.h"
#include "typelib/feature.h"
#include "typelib/feature_renderer.h"
#include "typelib/font.h"
#include "typelib/point.h"
#include "typelib/points.h"
#include "typelib/rectangle.h"
#include "typelib/shape.h"
#include "typelib/symbol.h"

namespace orvane::fuzz {
namespace {

/// libFuzzer's longest input in `fuzz/run`: a longer seed is cut there, and then compiles no more.
constexpr std::size_t kLongestSeed = 4096;

/// None of these opens, writes or lists a file that a script names: a bitmap symbol's file is read
/// only when a map draws it, and a font is one of those installed. A map, a coordinate system, the
/// in-memory layers, recordsets, the tools and the routing classes each take a path.
bool TouchesNoFile(const CLSID& clsid) {
  static constexpr std::array kClasses = {
      CLSID_Point, CLSID_Rectangle, CLSID_Points,   CLSID_Shape,   CLSID_Symbol,
      CLSID_Font,  CLSID_Callout,   CLSID_Callouts, CLSID_Feature, CLSID_FeatureRenderer,
  };
  return std::ranges::find(kClasses, clsid) != kClasses.end();
}

/// The host's side of one run. It checks what the engine promises its host: a call fails with
/// `DISP_E_EXCEPTION` exactly when the site has heard of an error, and with nothing else.
class Site final : public QuietScriptSite<ComObject<IActiveScriptSite>> {
 public:
  void Run(std::u16string_view text) {
    const ScopeExit close([&] {
      if (engine_) EXPECT_EQ(engine_->Close(), S_OK);
    });
    ASSERT_EQ(StartEngine(*this, items_, engine_), S_OK);

    const std::u16string source(text);
    const ComPtr<IActiveScriptParse> parser = Query<IActiveScriptParse>(engine_.get());
    ExpectOutcome(parser->ParseScriptText(source.c_str(), nullptr, nullptr, nullptr, 0, 1, 0,
                                          nullptr, nullptr));
    ComPtr<IDispatch> procedures;
    ASSERT_EQ(engine_->GetScriptDispatch(nullptr, procedures.Receive()), S_OK);
    const char16_t* name = u"Expr";
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(procedures->GetIDsOfNames(IID_NULL, &name, 1, 0, &id))) return;
    DISPPARAMS none{};
    ExpectOutcome(
        procedures->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));
  }

  HRESULT GetItemInfo(const char16_t* name, DWORD mask, IUnknown** object, ITypeInfo**) override {
    return OfferItem(items_, name, mask, object);
  }

  HRESULT OnScriptError(IActiveScriptError* error) override {
    ExcepInfo exception;
    EXPECT_EQ(error->GetExceptionInfo(&exception), S_OK);
    EXPECT_FALSE(BstrView(exception.bstrDescription).empty());
    ++errors_;
    return S_OK;
  }

 private:
  void ExpectOutcome(HRESULT outcome) {
    EXPECT_EQ(outcome, std::exchange(errors_, 0) ? DISP_E_EXCEPTION : S_OK);
  }

  ComPtr<IActiveScript> engine_;
  int errors_ = 0;
  std::ostringstream output_;
  const std::array<NamedItem, 2> items_{{
      {u"Server", MakeServerObject(TouchesNoFile), SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS},
      {u"WScript",
       MakeWScriptObject(output_, {}, [this](int) { engine_->InterruptScriptThread(); })},
  }};
};

std::string ReadSource(std::string_view folder, std::string_view title) {
  return test::ReadFile(test::SourcePath(std::string(folder) + std::string(title) + ".vbs"));
}

/// Pieces of a script that begin where a line is empty, joined up to the longest seed.
std::vector<std::string> PiecesOf(const std::string& script) {
  std::vector<std::string> pieces{""};
  std::istringstream lines(script);
  std::string paragraph;
  const auto end_paragraph = [&] {
    if (pieces.back().size() + paragraph.size() > kLongestSeed) pieces.emplace_back();
    pieces.back() += std::exchange(paragraph, "");
  };
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) end_paragraph();
    paragraph += line + '\n';
  }
  end_paragraph();
  return pieces;
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {
      "ReDim a(3): ReDim Preserve a(5): a(5) = Array(1, \"x\", Null)\n"
      "For Each v In a: s = s & TypeName(v): Next\nWScript.Echo s, UBound(a, 1)",
      "Function F(ByRef n): If n > 0 Then n = n - 1: F = 1 + F(n)\nEnd Function\n"
      "x = 9: WScript.Echo F(x), x",
      "On Error Resume Next\nErr.Raise 5, \"src\", \"text\"\nWScript.Echo Err.Number, Err.Source\n"
      "Err.Clear: x = 1 / 0: WScript.Echo Err.Description",
      "Select Case LCase(\"B\")\nCase \"a\", \"b\": i = 1\nCase Else: i = 2\nEnd Select\n"
      "Do While i < 5: i = i + 1: If i = 4 Then Exit Do\nLoop\nWScript.Echo i",
      "Set p = CreateObject(\"Orvane.Points\")\n"
      "For i = 0 To 4: p.AddPoint i, i * i: Next: p.AddPoint 0, 0\n"
      "Set q = CreateObject(\"Orvane.Point\"): q.X = 1: q.Y = 2\n"
      "Set s = CreateObject(\"Orvane.Shape\"): s.ShapeType = mcPolygonShape: s.AddPart p\n"
      "WScript.Echo s.Extent.Left, s.PartCount, s.Area, s.Contains(q)",
      "Set r = CreateObject(\"Orvane.FeatureRenderer\")\nWith r.Add\n"
      ".Expression = \"1 = 1\": .Symbol.Size = 3\nEnd With\nWScript.Echo r.Count",
      "Sub Expr\nWScript.Echo Join(Split(\"a,b,,c\", \",\"), \"-\"), Mid(\"abc\", 2)\nEnd Sub",
      "Set c = CreateObject(\"Orvane.Callouts\")\nSet o = c.Add: o.Text = \"here\": "
      "o.Font.Size = 20\nWScript.Quit 3\nWScript.Echo \"not reached\"",
  };
  for (const char* table :
       {"tests/platform/script/expressions.tsv", "tests/platform/script/rules.tsv"}) {
    std::istringstream lines(test::ReadFile(test::SourcePath(table)));
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("# "))
        seeds.push_back("WScript.Echo " + line.substr(0, line.find('\t')));
    }
  }
  for (const char* script :
       {"atlas", "geometry", "join", "robinson", "route", "styles", "town", "world"}) {
    std::ranges::move(PiecesOf(ReadSource("examples/", script)), std::back_inserter(seeds));
  }
  for (const char* script : {"page", "scene", "requests"}) {
    std::ranges::move(PiecesOf(ReadSource("tests/robustness/", script)), std::back_inserter(seeds));
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  [[maybe_unused]] static const bool registered = SUCCEEDED(DllRegisterServer());
  std::u16string text = Utf8ToWide(input);
  std::ranges::replace(text, u'\0', u'\uFFFD');  // As the host does, so that no NUL ends it.
  MakeRef<Site>()->Run(text);
}

}  // namespace orvane::fuzz
