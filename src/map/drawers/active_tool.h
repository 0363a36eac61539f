#pragma once

#include <utility>

#include "map/drawers/draw_target.h"
#include "platform/com/com_ptr.h"

namespace orvane {

/// Keeps at most one drawer or font begun on a target, and ends it with the scope.
template <class Tool, auto kBegin, auto kEnd>
class [[nodiscard]] CActiveTool {
 public:
  explicit CActiveTool(const CDrawTarget& target, Tool* tool = nullptr) : target_(target) {
    Switch(tool);
  }
  CActiveTool(const CActiveTool&) = delete;
  CActiveTool& operator=(const CActiveTool&) = delete;
  ~CActiveTool() { Switch(nullptr); }

  /// Does nothing when `tool` is the active one already. Null leaves none active.
  void Switch(Tool* tool) {
    if (tool_ == tool) return;
    if (tool_) (*std::exchange(tool_, nullptr).*kEnd)(target_);
    if (tool) (tool->*kBegin)(target_);
    tool_ = tool;
  }

  Tool* get() const { return tool_.get(); }

 private:
  CDrawTarget target_;
  ComPtr<Tool> tool_;
};

}  // namespace orvane
