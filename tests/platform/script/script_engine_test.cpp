/*
 * Drives the VBScript engine through its COM interfaces, as a host does. The fixture gives the
 * engine a site, which hands out a probe object under the name f, and scripts store their outcome
 * in f.Result, where the tests read it. Errors travel the other way: the engine reports them to
 * the site, which keeps their position and description as text. Most tests define a procedure with
 * Parse and then invoke it through the script's dispatch object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/com/activation.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/error_info.h"
#include "platform/com/results.h"
#include "platform/script/active_script.h"
#include "platform/script/quiet_script_site.h"
#include "tests/support/objects.h"

namespace orvane {

struct IProbe : IDispatch {
  static constexpr std::u16string_view kName = u"IProbe";
  static constexpr IID kIid = Guid("{0E7B1C34-95A2-4D68-B3F1-6C20A8D47E59}");

  virtual HRESULT get_Field(LONG index, VARIANT* value) = 0;
  virtual HRESULT get_Result(VARIANT* value) = 0;
  virtual HRESULT put_Result(VARIANT value) = 0;
  virtual HRESULT Fill(VARIANT* x, double* y) = 0;
  virtual HRESULT Fail(LONG code, BSTR description) = 0;
};

// Field has DISPID_VALUE, so a script reads it as f(0) without naming it. Fill gives both its
// values through arguments, hence WithoutResult: its last pointer is not the call's result. Fail
// may be called with the code alone.
template <>
inline constexpr auto kMembers<IProbe> = std::array{
    Property<&IProbe::get_Field>(DISPID_VALUE, u"Field"),
    Property<&IProbe::get_Result, &IProbe::put_Result>(1, u"Result"),
    Method<&IProbe::Fill>(2, u"Fill").WithoutResult(),
    Method<&IProbe::Fail>(3, u"Fail").Defaults(kOptional),
};

namespace {

struct Probe final : DispatchObject<IProbe> {
  // at() throws for an index beyond the vector, so a test fills fields before its script reads
  // f(n).
  HRESULT get_Field(LONG index, VARIANT* value) override { return Return(value, fields.at(index)); }
  HRESULT get_Result(VARIANT* value) override { return Return(value, result); }
  HRESULT put_Result(VARIANT value) override { return VariantCopy(&result, &value); }
  HRESULT Fill(VARIANT* x, double* y) override {
    *y = 2.5;
    return Return(x, Variant(u"filled"));
  }
  HRESULT Fail(LONG code, BSTR description) override {
    // Without a description no error info is set, and the script then sees the engine's own words
    // for the code.
    if (SysStringLen(description) > 0) SetErrorInfo(u"Probe", BstrView(description));
    return code;
  }

  std::vector<Variant> fields;
  Variant result;
};

/// Offers the probe under any name, and keeps the last error as "LINE:COLUMN text|description".
struct Site final : QuietScriptSite<ComObject<IActiveScriptSite>> {
  HRESULT GetItemInfo(const char16_t*, DWORD, IUnknown** item, ITypeInfo**) override {
    return Return(item, probe);
  }
  HRESULT OnScriptError(IActiveScriptError* report) override {
    ExcepInfo exception;
    ULONG line;
    LONG column;
    report->GetExceptionInfo(&exception);
    // Lines and columns count from 0.
    report->GetSourcePosition(nullptr, &line, &column);
    error = std::to_string(line) + ':' + std::to_string(column) + ' ' +
            test::Get(report, &IActiveScriptError::GetSourceLineText) + '|';
    // The assignment comes first: description takes the converted text, which is then appended to
    // error.
    error += description = WideToUtf8(BstrView(exception.bstrDescription));
    return E_FAIL;
  }

  ComPtr<Probe> probe = MakeRef<Probe>();
  std::string error, description;
};

class ScriptEngine : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER, IActiveScript::kIid,
                               engine_.ReceiveVoid()),
              S_OK);
    parser_ = Query<IActiveScriptParse>(engine_.get());
    ASSERT_EQ(engine_->SetScriptSite(site_.get()), S_OK);
    ASSERT_EQ(parser_->InitNew(), S_OK);
    ASSERT_EQ(engine_->AddNamedItem(u"f", SCRIPTITEM_ISVISIBLE), S_OK);
    // Taken once, while the script has no procedures yet; IdOf later finds in it what Parse has
    // added since.
    ASSERT_EQ(engine_->GetScriptDispatch(nullptr, procedures_.Receive()), S_OK);
  }

  HRESULT Parse(const std::string& text, EXCEPINFO* exception = nullptr) {
    return parser_->ParseScriptText(Utf8ToWide(text).c_str(), nullptr, nullptr, nullptr, 0, 0, 0,
                                    nullptr, exception);
  }

  DISPID IdOf(const char16_t* name) {
    // The outcome is not looked at, since an unknown name shows as DISPID_UNKNOWN in id.
    DISPID id = 0;
    procedures_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    return id;
  }

  /// The probe's result after the call, or the error's description.
  std::string Call(DISPID id) {
    DISPPARAMS none;
    const HRESULT outcome = procedures_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                                &none, nullptr, nullptr, nullptr);
    return outcome == S_OK ? test::ToText(probe_.result) : site_->description;
  }

  std::string RunBody(const std::string& body) {
    EXPECT_EQ(Parse("Sub Expr\n" + body + "\nEnd Sub"), S_OK) << site_->error;
    return Call(IdOf(u"Expr"));
  }

  // Declared before probe_, which is bound through it.
  ComPtr<Site> site_ = MakeRef<Site>();
  Probe& probe_ = *site_->probe;
  ComPtr<IActiveScript> engine_;
  ComPtr<IActiveScriptParse> parser_;
  ComPtr<IDispatch> procedures_;
};

TEST_F(ScriptEngine, RunsAProcedureForEachRecordUntilItIsDefinedAnew) {
  // A single quote opens a string where a value may stand, as in 'Paris', and a remark after a
  // complete statement. The function also shows that blocks may follow one another on a line
  // without colons.
  ASSERT_EQ(Parse("Sub Expr\nf.Result=IIF(f(0) = 'Paris', 'yes', 'no') ' comment\nEnd Sub\n"
                  "function IIF(cond, val1, val2) if cond then IIF = val1 else IIF = val2 end if "
                  "end function"),
            S_OK);
  const DISPID id = IdOf(u"EXPR");
  probe_.fields = {Variant(u"Paris")};
  EXPECT_EQ(Call(id), "yes");
  // Null = 'Paris' gives Null, which If takes as false.
  probe_.fields = {Variant::Null()};
  EXPECT_EQ(Call(id), "no");

  ASSERT_EQ(Parse("Sub Expr: f.Result = 1: End Sub"), S_OK);
  // The id found before the new definition now runs the new body.
  EXPECT_EQ(Call(id), "1");
  EXPECT_EQ(IdOf(u"f"), DISPID_UNKNOWN);
}

TEST_F(ScriptEngine, RunsTopLevelStatementsOnceWhenItIsConnected) {
  ASSERT_EQ(Parse("f.Result = f.Result + 1"), S_OK);
  // Parsing alone runs nothing: the statement waits for the connected state. Result is still Empty
  // then, so one run makes it 1 and a second would make it 2.
  EXPECT_EQ(probe_.result.vt, VT_EMPTY);
  EXPECT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(test::ToText(probe_.result), "1");
  EXPECT_EQ(test::Get(engine_, &IActiveScript::GetScriptState), SCRIPTSTATE_CONNECTED);

  EXPECT_EQ(engine_->Close(), S_OK);
  EXPECT_EQ(Parse("x = 1"), E_UNEXPECTED);
  // AddRef returns the new count: one for the site's pointer and one for this call, so Close has
  // released what the engine held.
  EXPECT_EQ(probe_.AddRef(), 2u);
  probe_.Release();
}

TEST_F(ScriptEngine, ReportsWhereAnErrorLies) {
  EXPECT_EQ(RunBody("x = 1\r\n  y = 2: y = 1 / 0"), "Division by zero");
  EXPECT_EQ(site_->error, "2:9   y = 2: y = 1 / 0|Division by zero");

  ExcepInfo exception;
  EXPECT_EQ(Parse("Sub Other\nx = * 2\nEnd Sub", &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, HRESULT(0x800A03FF));
  EXPECT_EQ(site_->error, "1:4 x = * 2|Expected expression");
  // A text with a syntax error defines nothing, not even the procedure whose first line was well
  // formed.
  EXPECT_EQ(IdOf(u"Other"), DISPID_UNKNOWN);
}

TEST_F(ScriptEngine, DescribesAnObjectsFailure) {
  EXPECT_EQ(RunBody("f.Fail &H80004005"), "Unspecified error: 'Fail'");
  // The script sees E_INVALIDARG as error number 5, followed by the source and description that
  // Fail has set.
  EXPECT_EQ(RunBody("On Error Resume Next: f.Fail &H80070057, \"Bad layer.\"\n"
                    "f.Result = Err.Number & Err.Source & Err.Description"),
            "5ProbeBad layer.");
}

TEST_F(ScriptEngine, AppliesArgumentsToTheValueOfAnExpression) {
  probe_.fields = {Variant(u"a"), Variant(u"b")};
  // (f)(1) applies the index to the object that the parentheses give, and so reads its default
  // member.
  EXPECT_EQ(RunBody("Call (f)(0): f.Result = (f)(1) & (f)(0)"), "ba");
}

TEST_F(ScriptEngine, PassesVariablesAndElementsByReference) {
  EXPECT_EQ(RunBody("x = \"old\": f.Fill x, y: f.Result = x & y"), "filled2.5");
  // The parentheses around a(0) pass a copy, so "filled" is lost and a(0) stays Empty, while a(1)
  // itself receives 2.5.
  EXPECT_EQ(RunBody("Dim a(1): f.Fill (a(0)), a(1): f.Result = Join(a, \"/\")"), "/2.5");
}

TEST_F(ScriptEngine, TakesAndGivesArraysOfBytes) {
  probe_.fields = {Variant::Bytes(std::vector<BYTE>{7, 8, 255})};
  // The pieces after True are the upper bound 2, the last byte 255 and the length 3.
  EXPECT_EQ(RunBody("b = f(0): f.Result = TypeName(b) & IsArray(b) & UBound(b) & b(2) & LenB(b)"),
            "Byte()True22553");
  // Assignment copies the array: writing c(0) leaves b(0) at 7, while b(1) becomes 9.
  RunBody("b = f(0): c = b: c(0) = 1: b(1) = 9: f.Result = b");
  EXPECT_TRUE(std::ranges::equal(VariantBytes(probe_.result).value(), std::array{7, 9, 255}));
}

TEST_F(ScriptEngine, EndsWhatTakesTooMuchUnlessItIsTrusted) {
  const std::string too_much = "The script takes too much time or memory";
  EXPECT_EQ(RunBody("On Error Resume Next: Do: Loop"), too_much);
  // Each level calls itself twice and resumes after errors, so running out of stack alone would
  // not end it soon.
  EXPECT_EQ(RunBody("On Error Resume Next: Expr: Expr"), too_much);
  EXPECT_EQ(RunBody("x = Space(1E5)"), too_much);
  // Four strings of 4,000 characters count together, although each is far shorter than the one
  // above.
  EXPECT_EQ(RunBody("x = Array(Space(4E3), Space(4E3), Space(4E3), Space(4E3))"), too_much);
  // One call that was ended does not use up what the next may take.
  EXPECT_EQ(RunBody("f.Result = 1"), "1");

  engine_->SetScriptState(SCRIPTSTATE_CONNECTED);
  const std::string loop = "For i = 1 To 1E6: Next";
  EXPECT_EQ(Parse(loop), DISP_E_EXCEPTION);
  // Parse passes no flags, so the trusted text goes to the parser directly. The same loop now runs
  // to its end.
  EXPECT_EQ(parser_->ParseScriptText(Utf8ToWide(loop).c_str(), nullptr, nullptr, nullptr, 0, 0,
                                     SCRIPTTEXT_ISTRUSTED, nullptr, nullptr),
            S_OK);
}

TEST_F(ScriptEngine, AllowsWorkInProportionToTheTextAndTheData) {
  // The second field is as long as the string that Space(1E5) may not make, but it is the host's
  // data, and work on it is allowed accordingly.
  probe_.fields = {Variant(std::u16string(200, u'a')), Variant(std::u16string(100'000, u'a'))};
  std::string alternatives = "False";
  for (int i = 0; i < 5000; ++i) alternatives += " Or UCase(f(0)) = 'B'";
  EXPECT_EQ(RunBody("f.Result = CStr(" + alternatives + ")"), "False");
  std::string chain = "f(0)";
  for (int i = 1; i < 50; ++i) chain += " & f(0)";
  EXPECT_EQ(RunBody("f.Result = Len(" + chain + ")"), "10000");
  // The first Replace keeps 100,000 characters, and the second turns each into two.
  EXPECT_EQ(RunBody("f.Result = Len(Trim(LCase(Replace(Replace(f(1), 'a', 'b'), 'b', 'cd'))))"),
            "200000");
  // Reading large data again and again does not extend the allowance without end.
  EXPECT_EQ(RunBody("Do: x = f(1): Loop"), "The script takes too much time or memory");
}

}  // namespace
}  // namespace orvane
