#pragma once

#include "platform/com/com_object.h"
#include "platform/script/active_script.h"
#include "platform/script/script_error.h"

namespace orvane::script {

/// An error, as the host reads it. One that has no place stands at the start of its text.
class ErrorReport final : public ComObject<IActiveScriptError> {
 public:
  explicit ErrorReport(ScriptError error);

  HRESULT GetExceptionInfo(EXCEPINFO* exception) override;
  HRESULT GetSourcePosition(DWORD* context, ULONG* line, LONG* character) override;
  HRESULT GetSourceLineText(BSTR* text) override;

 private:
  ScriptError error_;
  ULONG line_ = 0;
  LONG character_ = 0;
  std::u16string_view line_text_;
};

}  // namespace orvane::script
