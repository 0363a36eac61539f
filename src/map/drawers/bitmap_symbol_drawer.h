#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "map/drawers/drawer.h"
#include "platform/gdi/bitmap.h"

namespace orvane {

/// Draws points as a picture, stretched to the drawer's size.
class CBitmapSymbolDrawer final : public CDrawer {
 public:
  /// Pixels of the colour `transparent` are left out. Throws as `LoadBitmapSymbol` does.
  CBitmapSymbolDrawer(LONG size, std::string_view path, std::optional<COLORREF> transparent);

  /// At the picture's own width, it has its own height too.
  SIZE GetSize() const override;

  void DrawPoint(const CDrawTarget& target, POINT point) const override;

 private:
  std::shared_ptr<const Bitmap> picture_;
  std::optional<COLORREF> transparent_;
};

}  // namespace orvane
