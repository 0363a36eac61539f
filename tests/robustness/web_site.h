#pragma once

#include <string>

#include "platform/com/type_library.h"
#include "platform/system/module.h"
#include "tests/support/files.h"

namespace orvane::test {

/// The process as a web server: liborvane.so is registered, with a format plug-in beside it, and
/// there is a small data file of every kind. All data lie between 0 and 10 degrees north and east.
class WebSite {
 public:
  /// The one site of the process, set up on first use.
  static const WebSite& Get();

  /// Ends with a separator.
  std::string DataFolder() const { return folder_ / ""; }

  const TypeLibrary& type_library() const;

  /// What `DllCanUnloadNow` answers.
  HRESULT CanUnloadNow() const;

 private:
  WebSite();
  void WriteData() const;

  const TempFolder folder_;
  Module library_;
};

/// How many files the process has open.
std::size_t CountOpenFiles();

}  // namespace orvane::test
