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
                        LONG help_context) = 0;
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
      Method<&I::Raise>(4, u"Raise").Defaults(kOptional, kOptional, kOptional, 0),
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

  /// A source or a description that is left out is the one that the object holds. There is no help.
  HRESULT Raise(LONG number, BSTR source, BSTR description, BSTR, LONG) override;

 private:
  static HRESULT Store(std::u16string& field, BSTR text) {
    return Guard(E_OUTOFMEMORY, [&] { field = BstrView(text); });
  }

  LONG number_ = 0;
  std::u16string source_, description_;
};

}  // namespace orvane::script
