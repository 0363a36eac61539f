#pragma once

#include <proj.h>

#include <memory>
#include <span>
#include <string>

#include "geometry/dpoint.h"

namespace orvane {

/// One operation of PROJ, such as a projection, in a context of its own. It prints nothing, and
/// opens neither a file nor the network.
///
/// PROJ brings some forty libraries with it, which would add about 15 ms and 10 MB to every start.
/// Most maps reproject nothing, so it is loaded when the first operation is made.
class CProjOperation {
 public:
  CProjOperation() = default;

  /// False when PROJ refuses the definition, or is not installed.
  explicit CProjOperation(const std::string& definition);

  explicit operator bool() const { return operation_ != nullptr; }

  /// At least one point, in place, with angles in radians; `z` is their third coordinates. False,
  /// leaving them undefined, when one is outside the operation's domain.
  bool Forward(std::span<DPoint> points, double* z = nullptr) const {
    return Apply(PJ_FWD, points, z);
  }
  bool Inverse(std::span<DPoint> points, double* z = nullptr) const {
    return Apply(PJ_INV, points, z);
  }

 private:
  struct Destroy {
    void operator()(PJ_CONTEXT* context) const;
    void operator()(PJ* operation) const;
  };

  bool Apply(PJ_DIRECTION direction, std::span<DPoint> points, double* z) const;

  std::unique_ptr<PJ_CONTEXT, Destroy> context_;
  std::unique_ptr<PJ, Destroy> operation_;
};

}  // namespace orvane
