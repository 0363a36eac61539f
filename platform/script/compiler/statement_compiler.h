#pragma once

#include <memory>

#include "platform/script/compiler/draft.h"

namespace orvane::script {

/// Compiles a text, whose names `Link` then resolves. Raises its first syntax error.
Unit Compile(const std::shared_ptr<const SourceText>& text);

/// Raises a syntax error unless the text is one expression, with at most comments after it.
void CheckExpression(const std::shared_ptr<const SourceText>& text);

}  // namespace orvane::script
