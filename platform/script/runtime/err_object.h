#pragma once

#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/results.h"
#include "platform/script/script_error.h"

namespace orvane::script {

struct IErrObject : IDispatch {
  static constexpr std::u16string_view kName = u"ErrObject";
  static constexpr IID kIid = Guid("{7D1B6A52-3C0E-4F7B-9A41-5E2C8D90B6F3}");

  virtual HRESULT get_Number(LONG* number) = 0;
  virtual HRESULT put_Number(LONG number) = 0;
  virtual HRESULT get_Source(BSTR* source) = 0;
  virtual HRESULT put_Source(BSTR source) = 0;
  virtual HRESULT get_Description(BSTR* description) = 0;
  virtual HRESULT put_Description(BSTR description) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT Raise(LONG number, BSTR source, BSTR description, BSTR help_file,
                        VARIANT help_context) = 0;
  virtual HRESULT get_HelpFile(BSTR* file) = 0;
  virtual HRESULT put_HelpFile(BSTR file) = 0;
  virtual HRESULT get_HelpContext(LONG* context) = 0;
  virtual HRESULT put_HelpContext(LONG context) = 0;
};

}  // namespace orvane::script

template <>
inline constexpr auto orvane::kMembers<orvane::script::IErrObject> = [] {
  using I = script::IErrObject;
  return std::array{
      Property<&I::get_Number, &I::put_Number>(DISPID_VALUE, u"Number"),
      Property<&I::get_Source, &I::put_Source>(1, u"Source"),
      Property<&I::get_Description, &I::put_Description>(2, u"Description"),
      Method<&I::Clear>(3, u"Clear"),
      Method<&I::Raise>(4, u"Raise").Defaults(kOptional, kOptional, kOptional, kOptional),
      Property<&I::get_HelpFile, &I::put_HelpFile>(5, u"HelpFile"),
      Property<&I::get_HelpContext, &I::put_HelpContext>(6, u"HelpContext"),
  };
}();

namespace orvane::script {

/// `Err`: the last error that a script resumed after.
class ErrObject final : public DispatchObject<IErrObject> {
 public:
  void Record(const ScriptError& error);

  HRESULT get_Number(LONG* number) override { return Return(number, number_); }
  HRESULT put_Number(LONG number) override { return Assign(number_, number); }
  HRESULT get_Source(BSTR* source) override { return Return(source, source_); }
  HRESULT put_Source(BSTR source) override { return Store(source_, source); }
  HRESULT get_Description(BSTR* description) override { return Return(description, description_); }
  HRESULT put_Description(BSTR description) override { return Store(description_, description); }
  HRESULT Clear() override;

  /// What is left out, or given as an empty text, is what the object holds.
  HRESULT Raise(LONG number, BSTR source, BSTR description, BSTR help_file,
                VARIANT help_context) override;

  HRESULT get_HelpFile(BSTR* file) override { return Return(file, help_file_); }
  HRESULT put_HelpFile(BSTR file) override { return Store(help_file_, file); }
  HRESULT get_HelpContext(LONG* context) override { return Return(context, help_context_); }
  HRESULT put_HelpContext(LONG context) override { return Assign(help_context_, context); }

 private:
  static HRESULT Store(std::u16string& field, BSTR text) {
    return Guard(E_OUTOFMEMORY, [&] { field = BstrView(text); });
  }

  LONG number_ = 0, help_context_ = 0;
  std::u16string source_, description_, help_file_;
};

}  // namespace orvane::script
