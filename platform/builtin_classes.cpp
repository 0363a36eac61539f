// The one file that knows every class that the platform serves itself.

#include <array>

#include "platform/com/activation.h"
#include "platform/script/active_script.h"
#include "platform/script/script_engine.h"

namespace orvane {

std::span<const BuiltinClass> BuiltinClasses() {
  static constexpr std::array kClasses{
      BuiltinClass{CLSID_VBScript, "", CreateScriptEngine},
  };
  return kClasses;
}

}  // namespace orvane
