#include "platform/script/runtime/err_object.h"

#include "platform/com/error_info.h"

namespace orvane::script {

void ErrObject::Record(const ScriptError& error) {
  number_ = error.Number();
  source_ = error.Source();
  description_ = error.Description();
}

HRESULT ErrObject::Clear() {
  number_ = 0;
  source_.clear();
  description_.clear();
  return S_OK;
}

HRESULT ErrObject::Raise(LONG number, BSTR source, BSTR description) {
  if (number == 0 || number > 0xFFFF) return E_INVALIDARG;
  const HRESULT code = number < 0 ? number : ResultOf(Fault{static_cast<WORD>(number)});
  const ScriptError standard(code);
  SetErrorInfo(BstrView(source),
               SysStringLen(description) > 0 ? BstrView(description) : standard.Description());
  return code;
}

}  // namespace orvane::script
