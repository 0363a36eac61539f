#pragma once

#include <string>
#include <string_view>

#include "data/field_info.h"

namespace orvane {

/// Turns an expression into script that reads the record through the evaluator "f":
///
///     Name = 'Paris' AND LIKE(Street, "Main*")  ->  f(0) = "Paris" AND f.Like(f(3), "Main*")
///
/// A literal keeps its text. One in single quotes, which would start a comment, gets double ones.
std::string RewriteExpression(const CFieldInfo& fields, std::string_view text);

}  // namespace orvane
