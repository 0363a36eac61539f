/*
 * Makes the bitmap first, then the context that takes it over, and gives nothing if either step
 * fails.
 */
#include "platform/gdi/memory_dc.h"

#include <utility>

#include "platform/gdi/device_context.h"

namespace orvane {

std::optional<MemoryDC> MemoryDC::Create(LONG width, LONG height, COLORREF color) {
  std::optional<Bitmap> bitmap = Bitmap::Create(width, height, color);
  if (!bitmap) return std::nullopt;
  auto context = std::make_unique<DeviceContext>(std::move(*bitmap));
  if (context->handle() == HDC{}) return std::nullopt;
  return MemoryDC(std::move(context));
}

MemoryDC::MemoryDC(std::unique_ptr<DeviceContext> context) : context_(std::move(context)) {}
// Defaulted here, where `DeviceContext` is complete, as `std::unique_ptr` needs to delete it. A
// moved-from object holds null, so its accessors must not be called.
MemoryDC::MemoryDC(MemoryDC&&) noexcept = default;
MemoryDC& MemoryDC::operator=(MemoryDC&&) noexcept = default;
MemoryDC::~MemoryDC() = default;

HDC MemoryDC::handle() const { return context_->handle(); }
const Bitmap& MemoryDC::bitmap() const { return context_->bitmap; }

}  // namespace orvane
