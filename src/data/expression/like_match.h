#pragma once

#include <optional>
#include <string_view>

namespace orvane {

/// Whether the text fits a pattern in which "?" is any one character and "*" any run of them. The
/// case of the letters A to Z does not matter. Two stars at the end need at least one character.
///
/// Nothing when finding out would take many passes over the text. That needs a text of more than
/// 255 characters that nearly fits a long stretch of the pattern again and again.
std::optional<bool> LikeMatch(std::u16string_view text, std::u16string_view pattern);

}  // namespace orvane
