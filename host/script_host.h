#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/module.h"

namespace orvane {

/// Runs scripts against the library, as a web server's script page would.
class ScriptHost {
 public:
  /// One run of a script. Its texts are UTF-8.
  struct Job {
    std::string_view file_name;  ///< For error messages.
    std::string_view source;
    std::span<const std::string> arguments;
    std::ostream& output;
    std::ostream& errors;
  };

  /// Loads the library and registers its classes. False when that fails.
  explicit ScriptHost(std::string_view library_path);
  explicit operator bool() const { return is_registered_; }

  /// Gives the exit code: that of `WScript.Quit`, else 1 after an error, else 0.
  /// Several threads may each run a script at once.
  int Run(const Job& job) const;

 private:
  Module library_;
  bool is_registered_ = false;
};

}  // namespace orvane
