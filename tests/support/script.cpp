/*
 * Runs scripts through a `ScriptHost` within the test process and collects exit code, output and
 * errors.
 */
#include "tests/support/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/script_host.h"
#include "tests/support/files.h"

namespace orvane::test {

ScriptResult RunScript(std::string_view source, const std::vector<std::string>& arguments) {
  // Created at the first call and shared by all later ones, so the library is loaded once per
  // process.
  static const ScriptHost host(BuildPath("lib/liborvane.so"));
  EXPECT_TRUE(host) << "liborvane.so cannot be loaded";
  std::ostringstream output, errors;
  const int exit_code = host.Run({"test.vbs", source, arguments, output, errors});
  return {exit_code, output.str(), errors.str()};
}

std::string ScriptOutput(std::string_view source, const std::vector<std::string>& arguments) {
  const ScriptResult result = RunScript(source, arguments);
  // A failure shows the script's own error text, and the output so far is still returned.
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  return result.output;
}

}  // namespace orvane::test
