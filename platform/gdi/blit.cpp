#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/gdi/device_context.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

constexpr std::size_t kPixel = Bitmap::kBytesPerPixel;

/// Of `size` pixels stretched from `begin` to `end`, the one under the centre of the pixel `at`.
LONG SourceOf(LONG at, LONG begin, LONG end, LONG size) {
  const std::uint64_t offset = begin < end ? std::int64_t{at} - begin : begin - 1LL - at;
  const std::uint64_t length = std::abs(std::int64_t{end} - begin);
  return static_cast<LONG>((2 * offset + 1) * size / (2 * length));
}

/// Calls `combine(target_pixels, picture_pixels)` for each visible row of the target.
template <class Combine>
bool Transfer(HDC dc, const RECT& target, const Bitmap& picture, Combine combine) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return false;
  const Surface surface = context->ForgetRunsAndGetSurface();
  const RECT shown = IntersectRect(NormalizeRect(target), surface.clip());
  const std::size_t width = Width(shown);
  const bool stretched = Width(target) != picture.width();

  std::vector<LONG>& columns = context->source_columns;
  std::vector<BYTE>& stretched_row = context->stretched_row;
  if (stretched) {
    columns.clear();
    for (LONG x = shown.left; x < shown.right; ++x) {
      columns.push_back(SourceOf(x, target.left, target.right, picture.width()));
    }
    stretched_row.resize(width * kPixel);
  }
  const auto visible_part = [&](std::span<const BYTE> row) -> std::span<const BYTE> {
    if (!stretched) return row.subspan((shown.left - target.left) * kPixel, width * kPixel);
    BYTE* pixel = stretched_row.data();
    for (const LONG column : columns) pixel = std::copy_n(&row[column * kPixel], kPixel, pixel);
    return stretched_row;
  };

  for (LONG y = shown.top; y < shown.bottom; ++y) {
    const LONG row = SourceOf(y, target.top, target.bottom, picture.height());
    combine(surface.At(shown.left, y), visible_part(picture.Row(row)));
  }
  return true;
}

}  // namespace

bool BitBlt(HDC dc, const RECT& target, HDC source, POINT from) {
  DeviceContext* context = DeviceContext::Find(dc);
  DeviceContext* source_context = DeviceContext::Find(source);
  if (!context || !source_context) return false;
  const Surface surface = context->ForgetRunsAndGetSurface();
  Bitmap& pixels = source_context->bitmap;
  const Surface block(pixels, source_context->state.origin, pixels.bounds());
  const std::int64_t dx = std::int64_t{target.left} - from.x;
  const std::int64_t dy = std::int64_t{target.top} - from.y;
  const RECT shown =
      IntersectRect(IntersectRect(target, surface.clip()), OffsetRect(block.clip(), dx, dy));

  // Within one surface, a row must be read before it is written over.
  for (LONG i = 0; i < Height(shown); ++i) {
    const LONG y = dy > 0 ? shown.bottom - 1 - i : shown.top + i;
    std::memmove(surface.At(shown.left, y), block.At(shown.left - dx, y - dy),
                 Width(shown) * kPixel);
  }
  return true;
}

bool StretchDIBits(HDC dc, const RECT& target, const Bitmap& picture) {
  return Transfer(dc, target, picture, [](BYTE* to, std::span<const BYTE> from) {
    std::memmove(to, from.data(), from.size());
  });
}

bool TransparentBlt(HDC dc, const RECT& target, const Bitmap& picture, COLORREF transparent) {
  BYTE masked[kPixel];
  Ink(transparent).Put(masked);
  return Transfer(dc, target, picture, [&masked](BYTE* to, std::span<const BYTE> from) {
    for (std::size_t i = 0; i < from.size(); i += kPixel) {
      if (std::memcmp(&from[i], masked, kPixel) != 0) std::memmove(to + i, &from[i], kPixel);
    }
  });
}

bool AlphaBlend(HDC dc, const RECT& target, const Bitmap& picture, BYTE alpha) {
  return Transfer(dc, target, picture, [alpha](BYTE* to, std::span<const BYTE> from) {
    std::transform(from.begin(), from.end(), to, to,
                   [alpha](BYTE above, BYTE below) { return Ink::Mix(below, above, alpha); });
  });
}

}  // namespace orvane
