/*
 * Runs whole scripts and compares their output or their error text with what is expected.
 * Statement tests go through ExpectSaid, which wraps a fragment so that the values it says come
 * out as one line. Error tests read the line number and message instead, and tell errors while
 * running from those that stop a script before it starts. The last test repeats both kinds of
 * check on a thread with a small stack.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>

#include "tests/support/script.h"

namespace orvane {
namespace {

using test::RunScript;
using testing::HasSubstr;

struct Case {
  std::string script, expected;
};

/// `Say` adds a value and a blank to what the script gives.
void ExpectSaid(std::initializer_list<Case> cases) {
  for (const auto& [script, expected] : cases) {
    // The closing Echo stands after the fragment, so an error that the fragment does not resume
    // from leaves no output and fails the case. Trim drops the blank after the last value.
    const std::string whole = "Dim said\nSub Say(what): said = said & what & \" \": End Sub\n" +
                              script + "\nWScript.Echo Trim(said)";
    EXPECT_EQ(test::ScriptOutput(whole), expected + '\n') << script;
  }
}

TEST(Statements, Branch) {
  // Null counts as false, so the first case goes on to 3. On a single line, all statements up to
  // Else belong to the branch, and an Else belongs to the nearest If. A Case of another type is
  // passed over without an error, and a variable holding "3" matches the literal 3, which gives 4
  // rather than 5.
  ExpectSaid({
      {"If 0 Then\nSay 1\nElseIf Null Then\nSay 2\nElseIf 3 Then\nSay 3\nElse\nSay 4\nEnd If", "3"},
      {"If False Then Say 1: Say 2 Else Say 3: Say 4\nSay 5", "3 4 5"},
      {"If True Then If False Then Say 1 Else Say 2", "2"},
      {"If True Then ' comment\n  If True Then Say 1 End If\nEnd If ' comment", "1"},
      {R"(For Each v In Array(1, 3, "a", 9)
            Select Case CStr(v)
              Case "1": Say "one"
              Case "2", "3", "a"
                Say "some"
              Case Else Say "other"
            End Select
          Next)",
       "one some some other"},
      {"If \"#TRUE#\" Then Say 1\nSelect Case 3: Case \"test\": Say 2: Case 3: Say 3: End Select\n"
       "x = \"3\": Select Case x: Case 3: Say 4: Case \"3\": Say 5: End Select",
       "1 3 4"},
  });
}

TEST(Statements, Loop) {
  // The bounds of For are read once: setting n to 1 inside does not shorten the loop, and i ends
  // one step past the limit, at 4. The counter widens from Integer to Long at 32768. Exit leaves
  // the nearest loop of its own kind, so Exit For inside Do ends the outer For during its second
  // round, before 2 is said.
  ExpectSaid({
      {"n = 3: For i = 1 To n: n = 1: Say i: Next: Say i", "1 2 3 4"},
      {"For i = 1 To 0 Step -0.5: Say i: Next: For i = 2 To 1: Say i: Next", "1 0.5 0"},
      {"For i = 32767 To 32768: Say TypeName(i): Next", "Integer Long"},
      {"Do While i < 2: i = i + 1: Loop: Do: i = i + 5: Loop Until True: Say i", "7"},
      {"Do Until True: Say 1: Loop: While i < 3: i = i + 1: Wend: Say i", "3"},
      {"For i = 1 To 5\nDo\nIf i = 2 Then Exit For\nExit Do\nLoop\nSay i\nNext", "1"},
  });
}

TEST(Statements, CallProcedures) {
  // The first argument shows by-reference passing and the second a copy. Two plain calls raise x
  // to 2; the third passes (x), a copy, and y stays Empty throughout, which gives "2/".
  const std::string bump = "Sub Bump(a, ByVal b): a = a + 1: b = b + 1: End Sub\n";
  // Procedures exist before the first statement runs, so F may be called above its definition, and
  // of two named S the later one serves the earlier call too. Inside F, the bare name is the
  // result so far, while F(n - 1) is a call. Operands are read from left to right: x is still "a"
  // when Change sets it. In a call without Call, parentheses after the name belong to the
  // argument, so Say (1 + 2) * 3 says 9.
  ExpectSaid({
      {bump + "Bump x, y: Call Bump(x, y): Bump (x), y: Say x & \"/\" & y", "2/"},
      {bump + "Dim a(1): Bump a(1), a(0): Say Join(a, \"/\")", "/1"},
      {"Sub Inc(a): a = a + 1: End Sub\nx = 1: Inc(x): Say x: Inc x: Say x", "1 2"},
      {"Sub S: Say 1: End Sub: S: Sub S: Say 2: End Sub", "2"},
      {"Sub S(a, b): Say VarType(a) = vbError: End Sub: S , 2", "True"},
      {"Say (1 + 2) * 3: Say(4): Say -5", "9 4 -5"},
      {"Function G: G = Array(7, Array(8, 9)): End Function\n"
       "Stop: y = (G)(1)(0): Say y: x = (Array(4))(0) + (y): Say x",
       "8 12"},
      {"Say F(5)\nFunction F(n)\nF = 1\nIf n < 2 Then Exit Function\nF = F * n * F(n - 1)\nEnd "
       "Function",
       "120"},
      {"g = 1: Sub S: Dim g: g = 2: own = 3: End Sub: Sub T: Say g & own: End Sub: S: T", "1"},
      {"Function Change(): x = \"b\": End Function: x = \"a\": Say x & Change()", "a"},
      {"Say k & _\r\n  Local: Const k = -2 : Rem comment\n"
       "Function Local: Const k = \"x\": Local = k: End Function",
       "-2x"},
  });
}

TEST(Statements, TreatArraysAsValues) {
  // Assignment and ByVal copy an array with the arrays inside it, so changing b(1)(0) to 3 leaves
  // 2 in a. A local Dim makes a new array on each call, and Erase empties a fixed array but keeps
  // its bounds. For Each varies the first index fastest: (0,0), (1,0), (0,1), (1,1) give 1 2 3 4.
  // ReDim Preserve may change the last bound and keeps the elements at their indices.
  ExpectSaid({
      {"a = Array(1, Array(2)): b = a: b(1)(0) = 3: Say a(1)(0) & b(1)(0)", "23"},
      {"Sub S(ByVal v, r): v(0) = 5: r(1) = 6: End Sub: a = Array(1, 2): S a, a: Say Join(a)",
       "1 6"},
      {"ReDim a(0): a(0) = 7: ReDim Preserve a(UBound(a) + 1): Say a(0) & UBound(a)\n"
       "ReDim a(0): Say IsEmpty(a(0))",
       "71 True"},
      {"Sub S: Dim a(2): Say a(0) & UBound(a): a(0) = 1: End Sub: S: S", "2 2"},
      {"Dim a(1): a(0) = 1: Erase a: Say IsEmpty(a(0)) & UBound(a)", "True1"},
      {"Dim a(2, 4): a(1, 2) = \"x\": a(2, 4) = 5\n"
       "Say UBound(a) & UBound(a, 1) & UBound(a, 2) & LBound(a, 2) & a(1, 2) & a(2, 4)",
       "2240x5"},
      {"Dim a(1, 1): a(0, 0) = 1: a(1, 0) = 2: a(0, 1) = 3: a(1, 1) = 4: b = a: b(1, 0) = 0\n"
       "For Each v In a: Say v: Next: For Each v In b: Say v: Next",
       "1 2 3 4 1 0 3 4"},
      {"ReDim a(3, 2): a(3, 1) = 7: a(0, 2) = 8: ReDim Preserve a(3, 5): Say a(3, 1) & a(0, 2)\n"
       "Say UBound(a, 1) & UBound(a, 2): ReDim a(1, 1, 1): Say IsEmpty(a(1, 1, 1)) & UBound(a, 3)",
       "78 35 True1"},
      {"Sub Bump(e): e = e + 1: End Sub\nSub S: Dim m(1, 2): Bump m(1, 2): Say m(1, 2): End Sub: "
       "S\n"
       "Dim a(1, 1): a(1, 1) = 1: Erase a: Say IsEmpty(a(1, 1)) & UBound(a, 2)",
       "1 True1"},
  });
}

TEST(Statements, UseObjects) {
  const std::string make = "Set p = CreateObject(\"Orvane.Point\")\n";
  // Set shares one object, so a change through q shows in p. An inner With hides the outer one
  // until its End With. In the last case the arguments object has no X, which gives 438, and the
  // loop still reaches the third element.
  ExpectSaid({
      {make + "Set q = p: q.x = \"1.5\": Say p.X: Say q Is p: Set q = Nothing: Say q Is p",
       "1.5 True False"},
      {make + "With CreateObject(\"Orvane.Rectangle\")\nWith p: .X = 4: End With\n"
              ".Union p: Say .Center.X: End With",
       "4"},
      {make + "On Error Resume Next\nFor Each o In Array(p, WScript.Arguments, p)\n"
              "Err.Clear: v = o.X: Say Err.Number: Next",
       "0 438 0"},
  });
}

TEST(Statements, ResumeAfterErrors) {
  const std::string resume = "On Error Resume Next\n";
  // A failed assignment keeps the old value. An error in S, which has no handler, abandons S, and
  // the caller resumes after the call. A failing If condition enters the Then branch, whereas a
  // failing For limit or Select value skips the block. Err.Raise keeps the properties it is not
  // given, so "Oh" survives both raises and Err = 0, until Err.Clear. Randomize with the same seed
  // repeats a sequence when Rnd -1 comes just before it.
  ExpectSaid({
      {resume + "x = 1: x = 1 / 0: Say x: Say Err.Description: Err.Clear: Say Err",
       "1 Division by zero 0"},
      {"Sub S: Err.Raise 1000, \"me\", \"Oh\": Say 1: End Sub\n" + resume +
           "S: Say Err.Number & Err.Source & Err.Description",
       "1000meOh"},
      {resume + "If 1 / 0 Then\nSay 1: x = 1 / 0\nElse\nSay 2\nEnd If", "1"},
      {resume + "For i = 1 To 2: Say i: x = 1 / 0: Next: For i = 1 To \"x\": Say 0: Next", "1 2"},
      {resume + "For i = 1 To 0 Step -1: Select Case 1 / i: Case 1: Say i: End Select: Next", "1"},
      {resume + "Err.Description = \"Oh\": Err.Raise 1000, \"me\", , \"help\", 1\n"
                "Say Err & Err.Description & Err.HelpFile & Err.HelpContext: Err = 0: Say Err\n"
                "Err.Raise 6: Say Err.Description & Err.HelpFile & Err.HelpContext\n"
                "Err.Clear: Say Err.HelpFile & Err.HelpContext",
       "1000Ohhelp1 0 Ohhelp1 0"},
      {resume + "Err.Raise vbObjectError + 1: Say Hex(Err): On Error GoTo 0: Say Err",
       "80040001 0"},
      {"Rnd -1: Randomize 123: x = Rnd: Rnd -1: Randomize 123: Say x = Rnd\n"
       "Randomize 123: x = Rnd: Randomize 123: Say x = Rnd",
       "True False"},
  });
}

TEST(Errors, AtRunTimeNameTheirLine) {
  // Each script fails on its second line; a leading line break moves a single statement there. The
  // third case also shows that Resume Next ends with the procedure that set it. An array is locked
  // while one of its elements is passed by reference, hence the failing ReDim in S.
  const Case cases[] = {
      {"Option Explicit\nx = 1", "Variable is undefined: 'x'"},
      {"Sub S\nx = CInt(\"a\")\nEnd Sub\nOn Error GoTo 0: S", "Type mismatch: 'CInt'"},
      {"Sub S: On Error Resume Next: End Sub: S\r\nx = 1 / 0", "Division by zero"},
      {"If False Then\nElseIf map.Width Then\nEnd If", "Object required: 'map'"},
      {"\nSet x = 1", "Object required: 'x'"},
      {"\nUnknown 1", "Type mismatch: 'Unknown'"},
      {"Const k = 1\nk = 2", "Illegal assignment: 'k'"},
      {"Dim a()\nx = UBound(a)", "Subscript out of range: 'UBound'"},
      {"Dim a(1)\nReDim a(2)", "This array is fixed or temporarily locked: 'a'"},
      {"a = Array(1): S a(0)\nSub S(e): ReDim a(9): End Sub",
       "This array is fixed or temporarily locked: 'a'"},
      {"\nReDim a(2E9)", "Out of memory: 'a'"},
      {"Sub S(a): End Sub\nS", "Wrong number of arguments or invalid property assignment: 'S'"},
      {"\nWScript.Sleep 1", "Object doesn't support this property or method: 'Sleep'"},
      {"\nCreateObject \"No.Such\"", "ActiveX component can't create object: 'CreateObject'"},
      {"\nErr.Raise 6", "Overflow"},
      {"Sub S\nS\nEnd Sub\nS", "Out of stack space: 'S'"},
      {"Do\na = Array(a)\nLoop", "Out of stack space: 'Array'"},
      {"\nx = Randomize(0)", "Type mismatch: 'Randomize'"},
      {"ReDim a(3, 2)\nReDim Preserve a(4, 2)", "Subscript out of range: 'a'"},
      {"ReDim a(3)\nReDim Preserve a(3, 1)", "Subscript out of range: 'a'"},
      {"Dim a(1, 1)\nx = a(1)", "Subscript out of range: 'a'"},
      {"Dim a(1, 1)\nx = UBound(a, 3)", "Subscript out of range: 'UBound'"},
      {"Dim a(1, 1)\nWScript.Echo a", "Type mismatch: 'Echo'"},
      {"Dim a(1, 1)\nx = Join(a)", "Type mismatch: 'Join'"},
  };
  for (const auto& [script, message] : cases) {
    EXPECT_EQ(RunScript(script).errors, "test.vbs:2: VBScript runtime error: " + message + '\n');
  }
}

TEST(Errors, OfSyntaxKeepTheScriptFromRunning) {
  // The first error in the text is the one reported: "x = 1 +" hides the open string on the next
  // line. The huge exponents are at the limits of 64-bit integers, where a wrapped count could
  // pass for a small one; 18446744073709551616 is 2 to the 64th and would wrap to 0.
  const Case cases[] = {
      {"x = (1", "Expected ')'"},
      {"x = 1 +\ny = \"", "Expected expression"},
      {"x = 1 2", "Expected end of statement"},
      {"x = \"a", "Unterminated string constant"},
      {"x = 1E999", "Invalid number"},
      {"x = 10e9223372036854775807", "Invalid number"},
      {"x = 1e18446744073709551616", "Invalid number"},
      {"x = &hFG", "Expected end of statement"},
      {"Call (x)", "Expected '('"},
      {"Dim a(2000, 2000, 2000)", "Out of memory"},
      {"x = #2/30/2001#", "Syntax error"},
      {"x = 1 ; 2", "Invalid character"},
      {"If x Then\n", "Expected 'End'"},
      {"Do: Next", "Expected 'Loop'"},
      {"Wend", "Expected statement"},
      {"Exit For", "Invalid 'exit' statement"},
      {"Dim a, A", "Name redefined"},
      {"Dim a: Sub A: End Sub", "Name redefined"},
      {"S(1, 2)", "Cannot use parentheses when calling a Sub"},
      {".X = 1", "Invalid or unqualified reference"},
  };
  for (const auto& [script, message] : cases) {
    const test::ScriptResult result = RunScript("WScript.Echo 1\n" + script);
    EXPECT_EQ(result.errors, "test.vbs:2: VBScript compilation error: " + message + '\n');
    EXPECT_EQ(result.output, "");
  }
}

std::string Repeated(std::string_view piece, int count = 20'000) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

// Uses pthreads because std::thread offers no way to set the stack size. The thread gets a pointer
// to body, which stays alive because this function joins before it returns.
void OnSmallStack(std::function<void()> body) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 128 << 10);
  const auto run = [](void* function) -> void* {
    (*static_cast<std::function<void()>*>(function))();
    return nullptr;
  };
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &body), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(Limits, NoNestingOverflowsASmallStack) {
  OnSmallStack([] {
    // The last opener descends through several levels of operators for each parenthesis, and so
    // needs more stack per level than a plain one.
    for (const char* opener : {"(", "-", "Not ", "Abs(", "1 Or 1 And 1 = 1 & 1 + 1 * ("}) {
      EXPECT_THAT(RunScript("x = " + Repeated(opener) + "1").errors, HasSubstr("Out of stack"));
    }
    for (const char* opener : {"If 1 Then ", "Do\n", "For i = 1 To 1\n", "With x\n"}) {
      EXPECT_THAT(RunScript(Repeated(opener)).errors, HasSubstr("Out of stack"));
    }
    // Long is not the same as deep: a chain of 20,000 additions gives its sum, and 5,000 nested
    // calls still fit. Grow nests 5,001 arrays, one for each n from 5000 down to 0; echoing and
    // then releasing them must end with error 28, not with a crash of the thread.
    ExpectSaid({
        {"Say 0" + Repeated(" + 1"), "20000"},
        {"Function F(n): If n Then F = 1 + F(n - 1)\nEnd Function: Say F(5000)", "5000"},
        {"Sub Grow(a, n): a = Array(0): If n Then Grow a(0), n - 1\nEnd Sub\n"
         "Grow deep, 5000: On Error Resume Next: WScript.Echo deep: deep = 0: Say Err",
         "28"},
    });
  });
}

}  // namespace
}  // namespace orvane
