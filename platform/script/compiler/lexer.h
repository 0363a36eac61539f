#pragma once

#include <string_view>
#include <vector>

#include "platform/script/compiler/token.h"

namespace orvane::script {

/// The tokens of a text, up to its end or to the first that is invalid.
std::vector<Token> Tokenize(std::u16string_view text);

}  // namespace orvane::script
