#pragma once

#include <string_view>

namespace orvane {

/// Whether the text fits a pattern in which "?" is any one character and "*" any run of them. The
/// case of the letters A to Z does not matter. Two stars at the end need at least one character.
bool LikeMatch(std::u16string_view text, std::u16string_view pattern);

}  // namespace orvane
