#pragma once

#include "platform/com/member_table.h"

namespace orvane {

/// One call by identifier: it picks the function that the caller means, converts the arguments to
/// the parameters' types, calls, and hands back the results or the error.
struct Invocation {
  IDispatch* object;
  const Member& member;
  WORD flags;
  DISPPARAMS& params;
  VARIANT* result;
  EXCEPINFO* exception;
  UINT* bad_argument;

  HRESULT Run() const;

 private:
  bool IsAssignment() const { return flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF); }
  const Function& ChooseFunction() const;
  bool IndexesTheValue() const;
  HRESULT CallDefaultMemberOfValue() const;
  HRESULT Call(const Function& function) const;
  HRESULT ReportFailure(HRESULT failure) const;
};

}  // namespace orvane
