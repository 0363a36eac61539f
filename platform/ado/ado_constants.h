/*
 * Names the numbers that the recordset interfaces use for column types, cursor abilities, object
 * states and search options. They cross those interfaces as plain `LONG` values, so changing one
 * breaks callers that pass the number itself.
 */
#pragma once

#include "platform/system/types.h"

namespace orvane {

enum DataTypeEnum : LONG {
  adEmpty = 0,
  adSmallInt = 2,
  adInteger = 3,
  adSingle = 4,
  adDouble = 5,
  adCurrency = 6,
  adDate = 7,
  adBoolean = 11,
  adDecimal = 14,
  adTinyInt = 16,
  adUnsignedTinyInt = 17,
  adUnsignedSmallInt = 18,
  adUnsignedInt = 19,
  adBigInt = 20,
  adUnsignedBigInt = 21,
  adNumeric = 131,
  adDBTime = 134,
  adDBTimeStamp = 135,
  adVarWChar = 202,
  adLongVarBinary = 205,
};

// Each flag is one bit, so several fit in one argument: `adFind | adSeek` is 0x480000.
enum CursorOptionEnum : LONG {
  adBookmark = 0x2000,
  adFind = 0x80000,
  adSeek = 0x400000,
  adIndex = 0x800000,
};

enum CursorLocationEnum : LONG { adUseServer = 2, adUseClient = 3 };
enum ObjectStateEnum : LONG { adStateClosed = 0, adStateOpen = 1 };
enum SearchDirectionEnum : LONG { adSearchForward = 1 };
enum SeekEnum : LONG { adSeekFirstEQ = 1 };

/// The `NumericScale` of a field that has none.
inline constexpr LONG kNoNumericScale = 255;

}  // namespace orvane
