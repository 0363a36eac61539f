#include "platform/script/runtime/err_object.h"

#include "platform/com/error_info.h"
#include "platform/com/variant_change_type.h"

namespace orvane::script {

void ErrObject::Record(const ScriptError& error) {
  number_ = error.Number();
  source_ = error.Source();
  description_ = error.Description();
  help_file_ = error.help_file;
  help_context_ = static_cast<LONG>(error.help_context);
}

HRESULT ErrObject::Clear() {
  number_ = help_context_ = 0;
  source_.clear();
  description_.clear();
  help_file_.clear();
  return S_OK;
}

HRESULT ErrObject::Raise(LONG number, BSTR source, BSTR description, BSTR help_file,
                         VARIANT help_context) {
  if (number == 0 || number > 0xFFFF) return E_INVALIDARG;
  Variant context(help_context_);
  if (!IsMissing(help_context)) {
    if (const HRESULT read = VariantChangeType(&context, &help_context, 0, VT_I4); FAILED(read)) {
      return read;
    }
  }
  const HRESULT code = number < 0 ? number : ResultOf(Fault{static_cast<WORD>(number)});
  const ScriptError standard(code);
  std::u16string_view words = SysStringLen(description) > 0 ? BstrView(description) : description_;
  if (words.empty()) words = standard.Description();
  SetErrorInfo(SysStringLen(source) > 0 ? BstrView(source) : source_, words,
               SysStringLen(help_file) > 0 ? BstrView(help_file) : help_file_,
               static_cast<DWORD>(context.lVal));
  return code;
}

}  // namespace orvane::script
