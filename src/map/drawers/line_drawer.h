#pragma once

#include "map/drawers/drawer.h"
#include "platform/gdi/pen.h"
#include "typelib/enumerations.h"

namespace orvane {

/// The look of a line or an outline, apart from its width.
struct Stroke {
  LineStyle style = mcSolidLine;
  COLORREF color = RGB(0, 0, 0);
  COLORREF inner_color = RGB(255, 255, 255);  ///< Of the roads.
};

/// Draws plain lines, railroads and roads. A road is a solid casing in the main pass, a line two
/// pixels narrower on top of it in the next and, when it is divided, a thin centre line in the
/// last.
class CLineDrawer : public CDrawer {
 public:
  CLineDrawer(LONG size, const Stroke& stroke) : CDrawer(size), stroke_(stroke) {}

  LONG GetEffectiveWidth() const override;
  DrawPass GetDrawLevel() const override;
  void BeginDraw(const CDrawTarget& target) override;
  void EndDraw(const CDrawTarget& target) override;
  void DrawPolyline(const CDrawTarget& target, std::span<const POINT> points) const override;

 protected:
  const Stroke& stroke() const { return stroke_; }
  virtual LONG PenWidth() const { return GetSize().cx; }
  Pen InnerPen() const;

 private:
  Pen MainPen() const;
  LONG TieHalfLength() const;
  void DrawTies(HDC dc, POINT from, POINT to) const;

  Stroke stroke_;
  Pen previous_pen_;
};

}  // namespace orvane
