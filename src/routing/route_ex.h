#pragma once

#include <string_view>

#include "server/exceptions.h"

namespace orvane {

/// A failure to build a network, with the message that the script is given.
class CRouteEx : public CException {
 public:
  /// The message is a literal.
  explicit CRouteEx(std::u16string_view message) : message_(message) {}

  std::u16string_view message() const { return message_; }

 private:
  std::u16string_view message_;
};

}  // namespace orvane
