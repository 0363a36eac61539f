#pragma once

#include "map/drawers/drawer.h"
#include "map/fonts/font_data.h"

namespace orvane {

/// Draws points as the round marker of a symbol font: always black, and always of one size.
class CFontSymbolDrawer final : public CDrawer {
 public:
  CFontSymbolDrawer();

  void BeginDraw(const CDrawTarget& target) override { font_->SelectInto(target); }
  void EndDraw(const CDrawTarget& target) override { font_->Deselect(target); }
  void DrawPoint(const CDrawTarget& target, POINT point) const override;

 private:
  ComPtr<CFontData> font_ = MakeRef<CFontData>();
};

}  // namespace orvane
