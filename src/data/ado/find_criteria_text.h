#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace orvane {

/// The criteria with which a recordset's `Find` looks for a key: `name = 'O''Hare'`. Nothing in the
/// name or the key can change their form. A text loses the white space at its end, and a date its
/// time. Nothing for a key that has no text, such as Null.
std::optional<std::u16string> FindCriteriaText(std::u16string_view field_name, const Variant& key);

}  // namespace orvane
