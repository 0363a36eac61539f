#pragma once

#include <memory>

#include "platform/script/compiler/draft.h"
#include "platform/script/runtime/globals.h"

namespace orvane::script {

/// Enters what a text declares among the globals and resolves every name in it, once, to a slot or
/// a global. Gives the top-level statements, for the caller to run.
std::unique_ptr<Procedure> Link(Unit unit, Globals& globals);

}  // namespace orvane::script
