/*
 * Keeps one pending COM error per thread, so that a failing method can leave its texts for the
 * caller. Setting replaces the thread's error and getting hands it over, so a second get without a
 * new set finds nothing. The texts are copied into `ErrorInfo`, as callers pass only views.
 */
#include "platform/com/error_info.h"

#include <string>

#include "platform/com/com_object.h"
#include "platform/com/results.h"

namespace orvane {
namespace {

class ErrorInfo final : public ComObject<IErrorInfo> {
 public:
  ErrorInfo(std::u16string_view source, std::u16string_view description,
            std::u16string_view help_file, DWORD help_context)
      : source_(source),
        description_(description),
        help_file_(help_file),
        help_context_(help_context) {}

  HRESULT GetGUID(GUID* guid) override { return Store(guid, GUID_NULL); }
  HRESULT GetSource(BSTR* source) override { return Return(source, source_); }
  HRESULT GetDescription(BSTR* description) override { return Return(description, description_); }
  HRESULT GetHelpFile(BSTR* file) override {
    // The lack of a help file is told by a null text and `S_OK`; an empty source or description
    // goes through `Return` instead.
    return help_file_.empty() ? Store(file, BSTR{}) : Return(file, help_file_);
  }
  HRESULT GetHelpContext(DWORD* context) override { return Return(context, help_context_); }

 private:
  template <class T>
  static HRESULT Store(T* out, T value) {
    if (out) *out = value;
    return out ? S_OK : E_POINTER;
  }

  std::u16string source_, description_, help_file_;
  DWORD help_context_;
};

thread_local ComPtr<IErrorInfo> current_error;

}  // namespace

HRESULT SetErrorInfo(ULONG, IErrorInfo* error) {
  current_error = error;
  return S_OK;
}

HRESULT GetErrorInfo(ULONG, IErrorInfo** error) {
  if (!error) return E_INVALIDARG;
  *error = current_error.Detach();
  // `Detach` has passed the slot's reference on, so the caller must release it.
  return *error ? S_OK : S_FALSE;
}

void SetErrorInfo(std::u16string_view source, std::u16string_view description,
                  std::u16string_view help_file, DWORD help_context) {
  current_error = TryOr(
      nullptr, [&] { return MakeRef<ErrorInfo>(source, description, help_file, help_context); });
}

}  // namespace orvane
