#pragma once

#include <cstring>
#include <string_view>
#include <utility>

#include "platform/system/types.h"

namespace orvane {

/// UTF-16 text with its length in bytes before it and a NUL after it. Null is an empty text.
using BSTR = char16_t*;

/// Null when memory runs out. A null `text` leaves the characters to the caller.
BSTR SysAllocStringLen(const char16_t* text, std::size_t length);
void SysFreeString(BSTR text);

inline UINT SysStringLen(const char16_t* text) {
  UINT bytes = 0;
  if (text) std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
  return bytes / sizeof(char16_t);
}

/// A word before the length that is the owner's to use, as a count of shares for one.
inline UINT& SysStringSpareWord(BSTR text) { return reinterpret_cast<UINT*>(text)[-2]; }

inline std::u16string_view BstrView(const char16_t* text) { return {text, SysStringLen(text)}; }

/// Owns a `BSTR`. Throws `std::bad_alloc` when memory runs out.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::u16string_view text);
  Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() { SysFreeString(text_); }

  BSTR get() const { return text_; }
  std::u16string_view view() const { return BstrView(text_); }

  /// Frees the text and gives the place for a call's out-parameter.
  BSTR* Receive() {
    *this = Bstr();
    return &text_;
  }

  [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

 private:
  BSTR text_ = nullptr;
};

}  // namespace orvane
