// The one file that knows every class that the platform serves itself.

#include <array>

#include "platform/com/activation.h"

namespace orvane {

std::span<const BuiltinClass> BuiltinClasses() {
  static constexpr std::array<BuiltinClass, 0> kClasses{};
  return kClasses;
}

}  // namespace orvane
