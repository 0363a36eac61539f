#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/script/active_script.h"

namespace orvane::test {

/// What `Invoke` answered, with the description of an error.
struct Reply {
  HRESULT outcome;
  Variant value;
  std::string error;
};

/// Calls a member as a script would. The arguments are in the order in which they are written.
Reply Invoke(IDispatch& object, DISPID id, WORD flags, std::vector<Variant> arguments = {});

/// A script whose procedures a test calls, passing objects in and out. It consists of `source` and
/// of page.vbs, which makes working objects of every kind from the files in `data_folder`.
class Page {
 public:
  Page(std::string_view data_folder, std::string_view source);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  ~Page();

  Reply Try(std::string_view procedure, std::vector<Variant> arguments = {}) const;

  /// The result of a procedure that must succeed.
  Variant Run(std::string_view procedure, std::vector<Variant> arguments = {}) const;

 private:
  ComPtr<IActiveScript> engine_;
  ComPtr<IDispatch> procedures_;
};

}  // namespace orvane::test
