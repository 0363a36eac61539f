#pragma once

#include <optional>

#include "platform/gdi/memory_dc.h"

namespace orvane {

/// The surface of a canvas, or none: 24-bit pixels with the device context that draws on them.
class CDibSection {
 public:
  /// Replaces the surface, of one colour, which is gone even when no new one can be made.
  bool Create(LONG width, LONG height, COLORREF color) {
    Destroy();
    surface_ = MemoryDC::Create(width, height, color);
    return surface_.has_value();
  }

  void Destroy() { surface_.reset(); }

  /// `HDC{}` without a surface.
  HDC GetDC() const { return surface_ ? surface_->handle() : HDC{}; }

  /// Null without a surface.
  const Bitmap* GetBits() const { return surface_ ? &surface_->bitmap() : nullptr; }

 private:
  std::optional<MemoryDC> surface_;
};

}  // namespace orvane
