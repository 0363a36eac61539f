/*
 * Runs a script in an engine of its own and calls its procedures through the dispatch object that
 * the engine gives for them. The constructor parses the whole text once; Try then finds a
 * procedure by name and passes the call to Invoke, and Run adds the demand that it succeed. A
 * failing call comes back as a Reply with the error's description, so that the test can judge it.
 */
#include "tests/robustness/page.h"

#include <algorithm>
#include <array>

#include "host/host_objects.h"
#include "host/script_site.h"
#include "platform/com/com_object.h"
#include "platform/script/quiet_script_site.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"

namespace orvane::test {
namespace {

/// Offers `Server` alone, and leaves errors to the call that meets them.
struct ServerSite final : QuietScriptSite<ComObject<IActiveScriptSite>> {
  HRESULT GetItemInfo(const char16_t* name, DWORD mask, IUnknown** object, ITypeInfo**) override {
    return OfferItem(items, name, mask, object);
  }
  HRESULT OnScriptError(IActiveScriptError*) override { return S_OK; }

  const std::array<NamedItem, 1> items{{{u"Server", MakeServerObject(), SCRIPTITEM_GLOBALMEMBERS}}};
};

}  // namespace

Reply Invoke(IDispatch& object, DISPID id, WORD flags, std::vector<Variant> arguments) {
  // DISPPARAMS holds the arguments last first. In an assignment the new value is written last, so
  // it lands at index 0, where the one named argument, DISPID_PROPERTYPUT, belongs. The count of
  // named arguments is the flag itself, 1 or 0.
  std::ranges::reverse(arguments);
  DISPID assigned = DISPID_PROPERTYPUT;
  const bool assigns = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  // Plain copies that own nothing: the values are still freed by the vector of arguments, which
  // must outlive the call.
  std::vector<VARIANT> borrowed(arguments.begin(), arguments.end());
  DISPPARAMS params{borrowed.data(), &assigned, static_cast<UINT>(borrowed.size()), assigns};
  Reply reply;
  ExcepInfo exception;
  reply.outcome = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &reply.value,
                                &exception, nullptr);
  reply.error = WideToUtf8(BstrView(exception.bstrDescription));
  return reply;
}

Page::Page(std::string_view data_folder, std::string_view source) {
  static const std::string common = ReadFile(SourcePath("tests/robustness/page.vbs"));
  const std::u16string text = Utf8ToWide(common + "Const data = \"" + std::string(data_folder) +
                                         "\"\n" + std::string(source));
  const auto site = MakeRef<ServerSite>();
  StartEngine(*site, site->items, engine_);
  const auto parser = Query<IActiveScriptParse>(engine_.get());
  ExcepInfo exception;
  EXPECT_EQ(parser->ParseScriptText(text.c_str(), nullptr, nullptr, nullptr, 0, 1, 0, nullptr,
                                    &exception),
            S_OK)
      << WideToUtf8(BstrView(exception.bstrDescription));
  engine_->GetScriptDispatch(nullptr, procedures_.Receive());
}

// Closing makes the engine let go of its site, so that the two can't keep each other alive.
Page::~Page() { engine_->Close(); }

Reply Page::Try(std::string_view procedure, std::vector<Variant> arguments) const {
  const std::u16string name = Utf8ToWide(procedure);
  const char16_t* names[] = {name.c_str()};
  DISPID id = DISPID_UNKNOWN;
  // A name that isn't found is recorded as a failure but doesn't stop the call below.
  EXPECT_EQ(procedures_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
  return Invoke(*procedures_, id, DISPATCH_METHOD, std::move(arguments));
}

Variant Page::Run(std::string_view procedure, std::vector<Variant> arguments) const {
  Reply reply = Try(procedure, std::move(arguments));
  EXPECT_EQ(reply.outcome, S_OK) << procedure << ": " << reply.error;
  return std::move(reply.value);
}

}  // namespace orvane::test
