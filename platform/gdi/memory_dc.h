#pragma once

#include <memory>
#include <optional>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/hdc.h"

namespace orvane {

class DeviceContext;

/// Owns a device context and the bitmap that it draws on. The handle is good for as long as this
/// object, or the one that it is moved to, lives.
///
/// A new context has a black pen, a white brush, black text on an `OPAQUE` white background and the
/// mix mode `R2_COPYPEN`.
class MemoryDC {
 public:
  /// A surface of one colour, black unless another is given. None when `Bitmap::Create` gives
  /// none, or every handle is in use.
  static std::optional<MemoryDC> Create(LONG width, LONG height, COLORREF color = RGB(0, 0, 0));

  MemoryDC(MemoryDC&&) noexcept;
  MemoryDC& operator=(MemoryDC&&) noexcept;
  ~MemoryDC();

  HDC handle() const;

  /// Shows every drawing call at once: there is nothing to flush.
  const Bitmap& bitmap() const;

 private:
  explicit MemoryDC(std::unique_ptr<DeviceContext> context);

  std::unique_ptr<DeviceContext> context_;
};

}  // namespace orvane
