#pragma once

#include <string_view>

#include "platform/com/error_info.h"

namespace orvane {

struct AdoError {
  WORD number;  ///< What a script finds in `Err.Number`.
  std::u16string_view description;

  /// Sets the thread's error information, and gives the result for the call to return.
  HRESULT Report() const {
    constexpr HRESULT kScriptErrors = HRESULT(0x800A0000);
    SetErrorInfo(u"ADODB", description);
    return kScriptErrors | number;
  }
};

inline constexpr AdoError adErrInvalidArgument{3001, u"An argument is not valid."};
inline constexpr AdoError adErrNoCurrentRecord{3021, u"There is no current row."};
inline constexpr AdoError adErrFeatureNotAvailable{3251, u"The operation is not supported."};
inline constexpr AdoError adErrItemNotFound{3265, u"There is no item of that name or number."};
inline constexpr AdoError adErrObjectClosed{3704, u"The object is closed."};
inline constexpr AdoError adErrObjectOpen{3705, u"The object is already open."};
inline constexpr AdoError adErrInvalidConnection{3709, u"An open connection is required."};

}  // namespace orvane
