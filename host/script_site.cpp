/*
 * Sets up a script engine and answers its requests for named objects. `StartEngine` gives the
 * engine only the names and flags; the engine later asks its site for the object behind a name,
 * which the site can look up with `OfferItem` in the same list.
 */
#include "host/script_site.h"

#include <algorithm>

#include "platform/com/activation.h"
#include "platform/com/results.h"
#include "typelib/entry_points.h"

namespace orvane {

HRESULT OfferItem(std::span<const NamedItem> items, const char16_t* name, DWORD mask,
                  IUnknown** object) {
  const auto item = std::ranges::find(items, std::u16string_view(name), &NamedItem::name);
  // A mask that also asks for type information is refused as a whole.
  if (item == items.end() || mask != SCRIPTINFO_IUNKNOWN) return E_INVALIDARG;
  return Return(object, item->object);
}

HRESULT StartEngine(IActiveScriptSite& site, std::span<const NamedItem> items,
                    ComPtr<IActiveScript>& engine) {
  constexpr DWORD kLibraryMajorVersion = 1, kLibraryMinorVersion = 0;
  HRESULT result = CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER,
                                    IActiveScript::kIid, engine.ReceiveVoid());
  if (FAILED(result)) return result;
  const ComPtr<IActiveScriptParse> parser = Query<IActiveScriptParse>(engine.get());
  if (FAILED(result = engine->SetScriptSite(&site)) || FAILED(result = parser->InitNew())) {
    return result;
  }
  for (const NamedItem& item : items) {
    // The engine reads the name up to a NUL, so the view must be of terminated text, such as a
    // literal.
    if (FAILED(result = engine->AddNamedItem(item.name.data(), item.flags))) return result;
  }
  if (FAILED(result =
                 engine->AddTypeLib(LIBID_Orvane, kLibraryMajorVersion, kLibraryMinorVersion, 0))) {
    return result;
  }
  return engine->SetScriptState(SCRIPTSTATE_CONNECTED);
}

}  // namespace orvane
