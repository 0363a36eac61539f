#include "platform/ado/row_table.h"

#include <algorithm>

namespace orvane {
namespace {

/// What the heap takes for a block: a header of 8 bytes, and a multiple of 16 bytes from 32 on.
constexpr std::size_t HeapBlock(std::size_t bytes) {
  return std::max<std::size_t>(32, (bytes + 8 + 15) / 16 * 16);
}

}  // namespace

std::size_t HeldBytes(const VARIANT& value) {
  std::size_t block = 0;
  if (value.vt == VT_BSTR) {
    block = HeapBlock(sizeof(UINT) + (SysStringLen(value.bstrVal) + 1) * sizeof(char16_t));
  } else if (const auto bytes = VariantBytes(value)) {
    block = HeapBlock(sizeof(SAFEARRAY)) + HeapBlock(bytes->size());
  }
  return sizeof(VARIANT) + block;
}

}  // namespace orvane
