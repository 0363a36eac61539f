#include "platform/gdi/device_context.h"

#include <array>
#include <atomic>
#include <utility>

namespace orvane {
namespace {

// A handle is the index of a slot, with the number of that slot's use above it, so a stale handle
// does not find the context that came after it. Slots are claimed with one compare-and-swap.
constexpr DWORD kSlotCount = 1 << 14;
constexpr DWORD kUseCount = (1u << 31) / kSlotCount;

/// On a cache line of its own: one thread's contexts come and go while another looks up its own.
struct alignas(64) Slot {
  std::atomic<DeviceContext*> context = nullptr;
  std::atomic<HDC> handle{};
  DWORD use = 0;
};

constinit std::array<Slot, kSlotCount> slots;

Slot& SlotOf(HDC dc) { return slots[static_cast<DWORD>(dc) % kSlotCount]; }

HDC Register(DeviceContext* context) {
  // Each thread searches from a place of its own, and so keeps to the same few slots.
  constexpr DWORD kSlotsPerThread = 8;
  static constinit std::atomic<DWORD> next_home = 0;
  thread_local const DWORD home = next_home.fetch_add(kSlotsPerThread);

  for (DWORD tried = 0; tried < kSlotCount; ++tried) {
    const DWORD index = (home + tried) % kSlotCount;
    Slot& slot = slots[index];
    DeviceContext* owner = slot.context.load(std::memory_order_relaxed);
    if (owner || !slot.context.compare_exchange_strong(owner, context)) continue;
    slot.use = slot.use % (kUseCount - 1) + 1;
    const auto handle = static_cast<HDC>(slot.use * kSlotCount + index);
    slot.handle.store(handle, std::memory_order_release);
    return handle;
  }
  return HDC{};
}

}  // namespace

DeviceContext* DeviceContext::Find(HDC dc) {
  const Slot& slot = SlotOf(dc);
  if (dc == HDC{} || slot.handle.load(std::memory_order_acquire) != dc) return nullptr;
  return slot.context.load(std::memory_order_relaxed);
}

DeviceContext::DeviceContext(Bitmap pixels)
    : bitmap(std::move(pixels)), state{.clip = bitmap.bounds()}, handle_(Register(this)) {}

DeviceContext::~DeviceContext() {
  if (handle_ == HDC{}) return;
  Slot& slot = SlotOf(handle_);
  slot.handle.store(HDC{}, std::memory_order_relaxed);
  slot.context.store(nullptr, std::memory_order_release);
}

}  // namespace orvane
