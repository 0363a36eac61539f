#pragma once

#include <string>
#include <string_view>

#include "data/field_info.h"

namespace orvane {

/// Turns an expression into script that reads the record through the evaluator "f":
///
///     Name = 'Paris' AND LIKE(Street, "Main*")  ->  f(0) = 'Paris' AND f.Like(f(3), "Main*")
///
/// A string literal, in double or single quotes, stays as it is.
std::string RewriteExpression(const CFieldInfo& fields, std::string_view text);

}  // namespace orvane
