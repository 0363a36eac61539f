#pragma once

#include <string>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/com/static_object.h"
#include "platform/script/active_script.h"
#include "platform/script/quiet_script_site.h"

namespace orvane {

/// Owns a script engine and is its host. It offers scripts one object, and no way to any other.
class CScriptSite final : public QuietScriptSite<StaticObject<IActiveScriptSite>> {
 public:
  /// Throws `CUserException` when the engine cannot be set up.
  CScriptSite(const char16_t* item_name, ComPtr<IDispatch> item);

  HRESULT ParseScriptText(std::string_view text, DWORD flags = 0);

  /// Runs a procedure of the script, which is looked up on the first call: always name the same.
  HRESULT RunProcedure(const char16_t* name);

  HRESULT GetItemInfo(const char16_t* name, DWORD mask, IUnknown** item, ITypeInfo** info) override;
  HRESULT OnScriptError(IActiveScriptError*) override { return E_FAIL; }

 private:
  /// Closes the engine before letting go of it, so that the engine lets go of the site.
  struct Engine : ComPtr<IActiveScript> {
    ~Engine();
  };

  HRESULT Connect(const char16_t* procedure_name);

  std::u16string item_name_;
  ComPtr<IDispatch> item_;
  Engine engine_;
  ComPtr<IActiveScriptParse> parser_;
  ComPtr<IDispatch> procedures_;
  DISPID procedure_ = DISPID_UNKNOWN;
};

}  // namespace orvane
