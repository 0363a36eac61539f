/*
 * Allocates and frees texts whose pointer leads past a two-word header to the first character, so
 * freeing steps back over that header.
 */
#include "platform/com/bstr.h"

#include <algorithm>
#include <limits>
#include <new>

namespace orvane {
namespace {

constexpr int kHeaderWords = 2;  // The spare word, then the length.

}  // namespace

BSTR SysAllocStringLen(const char16_t* text, std::size_t length) {
  // The limit keeps the byte count within a `UINT`. "abc" takes 8 + 6 + 2 = 16 bytes, and its
  // length word holds 6.
  if (length > std::numeric_limits<LONG>::max() / sizeof(char16_t)) return nullptr;
  const auto bytes = static_cast<UINT>(length * sizeof(char16_t));
  auto* block = static_cast<UINT*>(operator new(
      kHeaderWords * sizeof(UINT) + bytes + sizeof(char16_t), std::nothrow));
  if (!block) return nullptr;
  block[kHeaderWords - 1] = bytes;
  const auto result = reinterpret_cast<BSTR>(block + kHeaderWords);
  if (text) std::copy_n(text, length, result);
  result[length] = 0;
  return result;
}

void SysFreeString(BSTR text) {
  if (text) operator delete(reinterpret_cast<UINT*>(text) - kHeaderWords);
}

Bstr::Bstr(std::u16string_view text) : text_(SysAllocStringLen(text.data(), text.size())) {
  if (!text_) throw std::bad_alloc();
}

}  // namespace orvane
