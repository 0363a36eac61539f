/*
 * Runs short scripts and compares exit status, output and error text, in that order. The
 * ScriptHost tests hand their source to RunScript, while the ScriptProgram tests start the built
 * program through a shell, where its arguments, current folder and resource limits can be set.
 * Output written before an error has to be kept in either case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/descriptors.h"
#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane {
namespace {

using test::RunScript;
using test::ScriptOutput;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(ScriptHost, EchoesAnyNumberOfValuesOnALine) {
  // The leading bytes are a UTF-8 byte order mark, which must not reach the parser. Empty prints
  // as nothing between its two separators, hence the double space before null.
  EXPECT_EQ(ScriptOutput("\xEF\xBB\xBFWScript.Echo\nx = 1.5\n"
                         "WScript.Echo \"é\", x, True, Empty, Null, 6, 7, 8, 9, mcPNG"),
            "\né 1.5 True  null 6 7 8 9 2\n");
}

TEST(ScriptHost, OffersItsArguments) {
  // Two arguments are passed, so index 2 fails on the third line, after the second has printed.
  EXPECT_THAT(RunScript("Set all = WScript.Arguments\n"
                        "WScript.Echo all.Count, all(0), WScript.Arguments(1)\nx = all(2)",
                        {"a b", "ü"}),
              FieldsAre(1, "2 a b ü\n", HasSubstr(":3: VBScript runtime error: Subscript out")));
}

TEST(ScriptHost, QuitsAtOnceWhateverHandlesErrors) {
  // Quit has to leave the Sub and pass On Error Resume Next without being treated as an error, or
  // the Echo would still run.
  EXPECT_THAT(RunScript("Sub S: WScript.Quit 3: End Sub\nOn Error Resume Next: S: WScript.Echo 1"),
              FieldsAre(3, "", ""));
  EXPECT_THAT(RunScript("WScript.Quit: WScript.Echo 1"), FieldsAre(0, "", ""));
}

TEST(ScriptHost, ReportsAnErrorWithItsSource) {
  EXPECT_THAT(RunScript("WScript.Echo TypeName(Server.CreateObject(\"Orvane.Point.1\"))\n"
                        "Err.Raise 1000, \"Mine\", \"It broke.\""),
              FieldsAre(1, "IPoint\n", "test.vbs:2: Mine: It broke.\n"));
}

TEST(ScriptHost, WritesAnErrorAsOneLineWithItsControlsEscaped) {
  // A raw line break in the description would begin a line that looks like another error message.
  // Backslashes are doubled so that an escape differs from the same characters in the original
  // text. The continued statement is reported at its first line.
  EXPECT_THAT(
      RunScript("Err.Raise 1000, \"Mine\" & Chr(27) & \"[2J\", \"It broke.\" & vbCrLf & _\n"
                "  \"test.vbs:9: forged\\\" & ChrW(&H202E) & \"gpj.exe\""),
      FieldsAre(1, "",
                "test.vbs:1: Mine\\x1B[2J: It broke.\\r\\ntest.vbs:9: forged\\\\\\u202Egpj.exe\n"));
}

TEST(ScriptHost, WritesBytesAsTheyAre) {
  using namespace std::string_literals;
  // A VBScript array holds variants, so the script takes a byte array from ShapeData and resizes
  // it. The values cover a byte invalid in UTF-8, a null and a line feed, none of which may be
  // converted.
  EXPECT_EQ(ScriptOutput(R"(Set shape = CreateObject("Orvane.Shape")
                            bytes = shape.ShapeData
                            ReDim Preserve bytes(2)
                            bytes(0) = 255: bytes(1) = 0: bytes(2) = 10
                            Response.BinaryWrite bytes)"),
            "\xFF\0\n"s);
  EXPECT_THAT(RunScript("Response.BinaryWrite 5").errors, HasSubstr("Type mismatch"));
}

/// Runs the built program in a folder of its own, after the shell commands of `setup`.
test::ScriptResult RunProgram(const std::string& arguments, const std::string& setup = "") {
  const test::TempFolder folder;
  // The setup runs in the same shell, so a limit it sets also holds for the program; it has to end
  // in a separator such as &&. Arguments go in unquoted, so callers quote paths themselves.
  const std::string command = setup + "cd '" + folder.path() + "' && '" +
                              test::BuildPath("bin/orvane-script") + "' " + arguments +
                              " >out 2>err";
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), test::ReadFile(folder / "out"), test::ReadFile(folder / "err")};
}

TEST(ScriptProgram, RunsTheExampleFromAnyFolder) {
  // The current folder is an empty temporary one, so the example cannot find its data relative to
  // that.
  EXPECT_THAT(RunProgram("'" + test::SourcePath("examples/geometry.vbs") + "'"),
              FieldsAre(0,
                        "Paris, Rome and Madrid span 16.2 by 8.44 degrees around (4.40, 44.64)\n"
                        "London is inside: False\nWith a margin of 3 degrees: True\n",
                        ""));
}

TEST(ScriptProgram, SaysWhyItCannotRun) {
  // Wrong usage exits with 2, a script that cannot be read with 1.
  EXPECT_THAT(RunProgram(""), FieldsAre(2, "", StartsWith("usage: ")));
  EXPECT_THAT(RunProgram("none.vbs"), FieldsAre(1, "", StartsWith("orvane-script: none.vbs: ")));
  EXPECT_THAT(RunProgram("."), FieldsAre(1, "", StartsWith("orvane-script: .: ")));
}

// PROJ is loaded with the first transformation. Where descriptors have run out then, as a map with
// many layers can make them, the next transformation loads it again.
TEST(ScriptProgram, ReprojectsOnceDescriptorsAreBack) {
  if (test::kSanitizersNeedDescriptors) {
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
  }
  const test::TempFolder folder;
  // Adding layers until AddLayer returns false uses up the descriptors. The first transformation
  // then runs without any, its result unused, and Dispose gives them back before the second.
  test::WriteFile(folder / "reproject.vbs", R"(
    Set degrees = CreateObject("Orvane.CoordSystem")
    degrees.Code = mcGCS_WGS1984
    Set utm = CreateObject("Orvane.CoordSystem")
    utm.Code = 32631
    Set map = CreateObject("Orvane.Map")
    Do While map.AddLayer(WScript.Arguments(0))
    Loop
    utm.TransformPoint degrees, 3, 45
    map.Dispose
    Set place = utm.TransformPoint(degrees, 3, 45)
    WScript.Echo Round(place.X, 3), Round(place.Y, 3))");
  // Longitude 3 is the central meridian of UTM zone 31, so x is exactly the false easting of
  // 500000.
  EXPECT_THAT(RunProgram("'" + (folder / "reproject.vbs") + "' '" +
                             test::SourcePath("examples/data/countries.shp") + "'",
                         "ulimit -n 40 && "),
              FieldsAre(0, "500000 4982950.4\n", ""));
}

}  // namespace
}  // namespace orvane
