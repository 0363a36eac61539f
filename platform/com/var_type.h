#pragma once

#include "platform/system/types.h"

namespace orvane {

/// What a `VARIANT` or an array holds: one of the types below, with at most the two flags.
using VARTYPE = std::uint16_t;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,

  VT_TYPEMASK = 0x0FFF,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

/// The bytes that one value of a type takes; 0 for what is no type, or has no value.
constexpr UINT SizeOfVarType(VARTYPE type) {
  constexpr BYTE kSizes[] = {0,  0, 2,  4, 4, 8, 8, 8, 8, 8, 4, 2,
                             24, 8, 16, 0, 1, 1, 2, 4, 8, 8, 4, 4};
  return type < sizeof kSizes ? kSizes[type] : 0;
}

}  // namespace orvane
