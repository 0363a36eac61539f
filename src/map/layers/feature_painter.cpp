#include "map/layers/feature_painter.h"

#include "coordsys/coord_system_data.h"

namespace orvane {
namespace {

/// A line holds its label when it is at most this much narrower than the text is high.
constexpr LONG kLineSlack = 4;

/// The room that a text needs on a shield, which is at least the shield's own size.
SIZE OnShield(SIZE text, SIZE shield) {
  return {std::max(shield.cx, Saturate(text.cx * 1.5)),
          std::max(shield.cy, Saturate(text.cy * 1.4))};
}

}  // namespace

CFeaturePainter::CFeaturePainter(CFeatureLayerData& layer, const CDrawParams& params,
                                 const DRect& search_rect, CDrawContext* labels)
    : layer_(layer),
      styles_(*params.style_source),
      labels_(labels),
      search_rect_(search_rect),
      draw_features_(params.draw_features),
      style_varies_(styles_.HasRendererFeatures()),
      to_map_(PrepareTransform(layer.GetCoordSystem(), params.coord_system)),
      target_{params.dc},
      painter_(target_, params.device_rect, params.view->transform()) {}

void CFeaturePainter::Draw(CRecordCursor& cursor) {
  if (!style_varies_) UseStyle(nullptr);
  for (bool more = cursor.MoveFirst(); more; more = cursor.MoveNext()) DrawRecord(cursor);
  font_.Switch(nullptr);
  drawer_.Switch(nullptr);
  later_passes_.Draw(target_);
}

void CFeaturePainter::DrawRecord(CRecordCursor& cursor) {
  const ComPtr<IGeometry> stored = cursor.GetShape();
  if (!stored || stored->GetShapeType() == kNullShape) return;
  const ComPtr<CRecord> record = labels_ || style_varies_ ? cursor.GetRecord() : nullptr;
  if (style_varies_) UseStyle(record.get());
  const IGeometry* shape = style_.drawer ? InMapCoordinates(*stored) : nullptr;
  if (!shape) return;

  CDrawer* drawer = drawer_.get();
  const bool clip = !search_rect_.Contains(stored->Extent());
  const CDeviceShape& in_pixels = painter_.DrawShape(*shape, drawer, clip);
  if (labels_ && record) AddLabel(in_pixels, *record);
  if (drawer) later_passes_.Add(in_pixels, *drawer);
}

void CFeaturePainter::UseStyle(CRecord* record) {
  style_ = styles_.GetRecordStyle(record);
  // Only measured, a character symbol must not put its font in the place of the label's.
  if (draw_features_) drawer_.Switch(style_.drawer.get());
  if (!labels_) return;
  font_.Switch(style_.font.get());
  labels_->SetLabelStyle(style_.label_style);
}

/// A copy where the systems differ, since the shape may be a script's own. Null when it has no
/// place in the map's system.
const IGeometry* CFeaturePainter::InMapCoordinates(const IGeometry& shape) {
  if (!to_map_) return &shape;
  reprojected_.Reset(shape.GetShapeType());
  for (UINT i = 0; i < shape.GetPartCount(); ++i) {
    const std::span<const DPoint> points = shape.Part(i);
    part_.assign(points.begin(), points.end());
    if (!to_map_->Transform(part_)) return nullptr;
    reprojected_.AddPart(part_);
  }
  return &reprojected_;
}

void CFeaturePainter::AddLabel(const CDeviceShape& shape, CRecord& record) {
  if (!layer_.GetLabelText(record, text_) || labels_->IsDuplicateLabel(text_)) return;
  SIZE size = style_.font->MeasureText(target_, text_);
  labels_->SetLabelOffset(LabelOffset(size));
  labels_->SetLabelMode(IsShieldStyle(style_.label_style) ? LabelMode::kShield : LabelMode::kText);
  if (style_.shield) size = OnShield(size, style_.shield->GetSize());
  labels_->DrawFeatureLabel(shape, text_, size, *style_.font, style_.drawer->GetSize(),
                            style_.shield.get());
}

/// A line's label runs beside a thin line, and along the middle of one wide enough to hold it.
POINT CFeaturePainter::LabelOffset(SIZE text) const {
  if (layer_.GetShapeType() != mcLineShape || IsShieldStyle(style_.label_style)) return {};
  const LONG width = style_.drawer->GetSize().cx;
  return {0, width < text.cy - kLineSlack ? width / 2 + 1 : 1 - text.cy / 2};
}

}  // namespace orvane
