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

HRESULT ErrObject::Raise(LONG number, BSTR source, BSTR description, BSTR, LONG) {
  if (number == 0 || number > 0xFFFF) return E_INVALIDARG;
  const HRESULT code = number < 0 ? number : ResultOf(Fault{static_cast<WORD>(number)});
  const ScriptError standard(code);
  std::u16string_view words = SysStringLen(description) > 0 ? BstrView(description) : description_;
  if (words.empty()) words = standard.Description();
  SetErrorInfo(SysStringLen(source) > 0 ? BstrView(source) : source_, words);
  return code;
}

}  // namespace orvane::script
