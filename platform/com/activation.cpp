/*
 * Turns a class's name into its identifier, and an identifier into an object. Both steps try the
 * built-in table before the registry, so a registered class can't replace a built-in one.
 * Registered classes come from the `DllGetClassObject` of their module, which `LoadServer` loads
 * once and keeps.
 */
#include "platform/com/activation.h"

#include <map>
#include <mutex>

#include "platform/com/guard.h"
#include "platform/com/registry.h"
#include "platform/system/code_page.h"
#include "platform/system/module.h"

namespace orvane {
namespace {

using GetClassObject = HRESULT(const CLSID&, const IID&, void**);

GetClassObject* LoadServer(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, Module> servers;
  const std::scoped_lock lock(mutex);
  Module& server = servers[path];
  // A module that didn't load leaves an empty entry, so the next request tries it again.
  if (!server) server = Module(path);
  return server.GetProcAddress<GetClassObject>("DllGetClassObject");
}

HRESULT CreateRegistered(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object) {
  const auto path = RegGetValue("CLSID\\" + StringFromGuid(clsid) + "\\InprocServer32");
  if (!path) return REGDB_E_CLASSNOTREG;
  GetClassObject* const get_class_object = LoadServer(*path);
  if (!get_class_object) return CO_E_DLLNOTFOUND;
  ComPtr<IClassFactory> factory;
  const HRESULT result = get_class_object(clsid, IClassFactory::kIid, factory.ReceiveVoid());
  return FAILED(result) ? result : factory->CreateInstance(outer, iid, object);
}

std::optional<CLSID> FindClass(const std::string& prog_id) {
  // The script engine's entry has an empty `prog_id`, which an empty name would otherwise match.
  if (prog_id.empty()) return std::nullopt;
  for (const BuiltinClass& builtin : BuiltinClasses()) {
    if (EqualsIgnoringCase(builtin.prog_id, prog_id)) return builtin.clsid;
  }
  return ParseGuid(RegGetValue(prog_id + "\\CLSID").value_or(""));
}

}  // namespace

HRESULT CLSIDFromProgID(std::u16string_view prog_id, CLSID* clsid) {
  if (!clsid) return E_INVALIDARG;
  return Guard(E_OUTOFMEMORY, [&] {
    const std::optional<CLSID> found = FindClass(WideToUtf8(prog_id));
    *clsid = found.value_or(GUID_NULL);
    return found ? S_OK : CO_E_CLASSSTRING;
  });
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD, const IID& iid,
                         void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  return Guard(E_OUTOFMEMORY, [&] {
    for (const BuiltinClass& builtin : BuiltinClasses()) {
      if (builtin.clsid != clsid) continue;
      // The temporary pointer holds the new object during the query. When the interface is
      // missing, its release destroys the object.
      return outer ? CLASS_E_NOAGGREGATION : builtin.create()->QueryInterface(iid, object);
    }
    return CreateRegistered(clsid, outer, iid, object);
  });
}

}  // namespace orvane
