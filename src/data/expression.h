#pragma once

#include <optional>

#include "data/record.h"

namespace orvane {

/// A test of a record's attributes, by which a search filters.
class CExpression {
 public:
  /// Nothing when the evaluation fails or gives no boolean.
  virtual std::optional<bool> EvalBool(CRecord& record) = 0;

  /// A record for which there is no answer does not pass.
  bool Accepts(CRecord& record) { return EvalBool(record).value_or(false); }

 protected:
  ~CExpression() = default;
};

}  // namespace orvane
