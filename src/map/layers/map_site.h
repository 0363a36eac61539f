#pragma once

#include <functional>
#include <utility>

#include "server/ref_counted.h"

namespace orvane {

/// What a layer holds instead of its map, which it may outlive.
class CMapSite final : public CRefCounted<> {
 public:
  explicit CMapSite(std::function<void()> zoom_full) : zoom_full_(std::move(zoom_full)) {}

  /// Tells the map, if there still is one, that its full extent has changed.
  void ZoomFull() const {
    if (zoom_full_) zoom_full_();
  }

  void Unbind() { zoom_full_ = nullptr; }

 private:
  std::function<void()> zoom_full_;
};

}  // namespace orvane
