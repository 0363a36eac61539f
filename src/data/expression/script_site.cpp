/*
 * Hosts a VBScript engine that sees one named object. The constructor creates the engine, makes
 * this object its site and registers the name; the engine fetches the object itself through
 * `GetItemInfo`. Text that defines a procedure has to be parsed before the first `RunProcedure`,
 * which connects the engine and keeps the procedure's number for later runs.
 */
#include "data/expression/script_site.h"

#include <utility>

#include "platform/com/activation.h"
#include "platform/system/code_page.h"
#include "server/exceptions.h"

namespace orvane {

CScriptSite::Engine::~Engine() {
  // The pointer is still empty when the constructor threw before it had an engine.
  if (!get()) return;
  get()->SetScriptState(SCRIPTSTATE_DISCONNECTED);
  get()->Close();
}

CScriptSite::CScriptSite(const char16_t* item_name, ComPtr<IDispatch> item)
    : item_name_(item_name), item_(std::move(item)) {
  Require(SUCCEEDED(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER,
                                     IActiveScript::kIid, engine_.ReceiveVoid())));
  parser_ = Require(Query<IActiveScriptParse>(engine_.get()));
  Require(SUCCEEDED(engine_->SetScriptSite(this)) && SUCCEEDED(parser_->InitNew()) &&
          SUCCEEDED(engine_->AddNamedItem(item_name, SCRIPTITEM_ISVISIBLE)));
}

HRESULT CScriptSite::ParseScriptText(std::string_view text, DWORD flags) {
  return parser_->ParseScriptText(AnsiToWide(text).c_str(), nullptr, nullptr, nullptr, 0, 0, flags,
                                  nullptr, nullptr);
}

HRESULT CScriptSite::RunProcedure(const char16_t* name) {
  if (procedure_ == DISPID_UNKNOWN) {
    // A failure before the name is looked up leaves `procedure_` unknown, so the next call
    // connects again.
    if (const HRESULT connected = Connect(name); FAILED(connected)) return connected;
  }
  DISPPARAMS no_arguments;
  return procedures_->Invoke(procedure_, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                             &no_arguments, nullptr, nullptr, nullptr);
}

HRESULT CScriptSite::Connect(const char16_t* procedure_name) {
  HRESULT result = engine_->SetScriptState(SCRIPTSTATE_CONNECTED);
  if (SUCCEEDED(result)) result = engine_->GetScriptDispatch(nullptr, procedures_.Receive());
  if (FAILED(result)) return result;
  return procedures_->GetIDsOfNames(IID_NULL, &procedure_name, 1, LOCALE_USER_DEFAULT, &procedure_);
}

HRESULT CScriptSite::GetItemInfo(const char16_t* name, DWORD mask, IUnknown** item, ITypeInfo**) {
  // The mask must be exactly this one: a request that also wants type information is refused, as
  // that parameter is not filled. Detaching a copy hands the caller a reference of its own.
  if (!item || mask != SCRIPTINFO_IUNKNOWN || name != item_name_) return E_INVALIDARG;
  *item = ComPtr(item_).Detach();
  return S_OK;
}

}  // namespace orvane
