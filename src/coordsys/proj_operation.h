#pragma once

#include <proj.h>

#include <memory>
#include <string>

namespace orvane {

/// One operation of PROJ, such as a projection, in a context of its own. It prints nothing, and
/// opens neither a file nor the network.
///
/// PROJ brings some forty libraries with it, which would add about 15 ms and 10 MB to every start.
/// Most maps reproject nothing, so it is loaded when the first operation is made.
class ProjOperation {
 public:
  ProjOperation() = default;

  /// False when PROJ refuses the definition, or is not installed.
  explicit ProjOperation(const std::string& definition);

  explicit operator bool() const { return operation_ != nullptr; }

  /// Angles are in radians. False, leaving the position undefined, when it is outside the
  /// operation's domain.
  bool Forward(PJ_COORD& position) const { return Apply(PJ_FWD, position); }
  bool Inverse(PJ_COORD& position) const { return Apply(PJ_INV, position); }

 private:
  struct Destroy {
    void operator()(PJ_CONTEXT* context) const;
    void operator()(PJ* operation) const;
  };

  bool Apply(PJ_DIRECTION direction, PJ_COORD& position) const;

  std::unique_ptr<PJ_CONTEXT, Destroy> context_;
  std::unique_ptr<PJ, Destroy> operation_;
  decltype(&proj_trans) trans_ = nullptr;
};

}  // namespace orvane
