#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "platform/system/code_page.h"

// Calling COM members from tests.

namespace orvane::test {

/// A `BSTR` argument: `layer->put_Name(Text("roads"))`.
class Text {
 public:
  explicit Text(std::string_view utf8) : text_(Utf8ToWide(utf8)) {}
  operator BSTR() const { return text_.get(); }

 private:
  Bstr text_;
};

template <class... Parameters>
using LastOf = typename decltype((std::type_identity<Parameters>{}, ...))::type;

/// The result of a member that must succeed, owned: `Get(map, &ICMap::get_Width)`.
/// A text comes as UTF-8, an object as `ComPtr`, a `VARIANT` as `Variant`, a boolean as `bool`.
template <class Interface, class... Parameters, class... Args>
auto Get(const auto& object, HRESULT (Interface::*member)(Parameters...), Args&&... args) {
  using Value = std::remove_pointer_t<LastOf<Parameters...>>;
  const auto call = [&](Value* out) { EXPECT_EQ(((*object).*member)(args..., out), S_OK); };
  if constexpr (std::is_same_v<Value, BSTR>) {
    Bstr text;
    call(text.Receive());
    return WideToUtf8(text.view());
  } else if constexpr (std::is_pointer_v<Value>) {
    ComPtr<std::remove_pointer_t<Value>> result;
    call(result.Receive());
    return result;
  } else {
    std::conditional_t<std::is_same_v<Value, VARIANT>, Variant, Value> result{};
    call(&result);
    if constexpr (std::is_same_v<Value, VARIANT_BOOL>) {
      return result == VARIANT_TRUE;
    } else {
      return result;
    }
  }
}

/// The value as a script would print it; "Null" for Null, "?" for what has no text.
std::string ToText(const VARIANT& value);

/// Takes the thread's error information, as "source: description"; empty when there is none.
std::string TakeError();

}  // namespace orvane::test
