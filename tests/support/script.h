#pragma once

#include <string>
#include <string_view>
#include <vector>

// Running scripts as orvane-script does, but in this process, against the built liborvane.so.
// A test folder that does so depends on the `orvane` target.

namespace orvane::test {

struct ScriptResult {
  int exit_code;
  std::string output;
  std::string errors;  ///< "test.vbs:LINE: source: description\n" after an unhandled error.
};

ScriptResult RunScript(std::string_view source, const std::vector<std::string>& arguments = {});

/// The output of a script that must run to its end.
std::string ScriptOutput(std::string_view source, const std::vector<std::string>& arguments = {});

}  // namespace orvane::test
