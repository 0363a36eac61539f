// The one file that knows every class that the platform serves itself.

#include <array>

#include "platform/ado/sqlite_connection.h"
#include "platform/ado/static_recordset.h"
#include "platform/com/activation.h"
#include "platform/script/active_script.h"
#include "platform/script/script_engine.h"

namespace orvane {
namespace {

template <class T>
ComPtr<IUnknown> Create() {
  return MakeRef<T>();
}

}  // namespace

std::span<const BuiltinClass> BuiltinClasses() {
  static constexpr std::array kClasses{
      BuiltinClass{CLSID_VBScript, "", CreateScriptEngine},
      BuiltinClass{CLSID_AdoConnection, "ADODB.Connection", Create<SqliteConnection>},
      BuiltinClass{CLSID_AdoRecordset, "ADODB.Recordset", Create<StaticRecordset>},
  };
  return kClasses;
}

}  // namespace orvane
