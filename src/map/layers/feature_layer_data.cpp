/*
 * Draws a layer of shapes and gathers its labels, in one or two passes over the records. Draw
 * decides whether labels are wanted, widens the view into a search rectangle and hands the records
 * to a painter, which calls back GetLabelText for the records it labels. The labels and the cursor
 * over points outlive a pass and are dropped by EndDraw. A relate puts a joined table in the place
 * of the source, and the label text is reset whenever that happens or is undone.
 */
#include "map/layers/feature_layer_data.h"

#include "coordsys/coord_system_data.h"
#include "geometry/search_rect.h"
#include "map/layers/feature_painter.h"
#include "server/exceptions.h"

namespace orvane {

void CFeatureLayerData::Draw(const CDrawParams& params, CDrawContext& context) {
  if (params.view_extent.IsEmpty()) return;
  context.SetDuplicateLabels(duplicate_labels_);
  context.SetLabelStyle(label_style_);
  // BeginLayer comes last in the chain, so it is not reached when labels are not asked for or the
  // label field is missing.
  const bool labelled =
      params.collect_labels && ResolveLabelField() && context.BeginLayer(GetShapeType());
  if (!labelled && !params.draw_features) return;

  const DRect rect = SearchRect(params);
  CFeaturePainter(*this, params, rect, labelled ? &context : nullptr).Draw(*RecordsIn(rect));
  // A pass that only draws must leave alone what the labelling pass gathered for DrawLabels.
  if (labelled) labels_ = context.FlushDeferredLabels();
}

/// The view in the layer's coordinates. The view's own outline stops short of a pole or the date
/// line that lies within it; there it is the layer's outline that bounds what is seen.
DRect CFeatureLayerData::SearchRect(const CDrawParams& params) const {
  DRect rect = TransformRectBetween(params.coord_system, GetCoordSystem(), params.view_extent);
  if (const auto to_map = PrepareTransform(GetCoordSystem(), params.coord_system)) {
    constexpr DRect kWorld{-180, 90, 180, -90};  // For a source that does not know its extent.
    const DRect extent = GetExtent();
    const bool anywhere = extent.IsEmpty() && GetCoordSystem()->IsGeographic();
    rect.Union(to_map->EdgesLandingIn(anywhere ? kWorld : extent, params.view_extent));
  }
  return rect;
}

ComPtr<CRecordCursor> CFeatureLayerData::RecordsIn(const DRect& rect) {
  const ShapeType type = GetShapeType();
  if (!IsPointType(type)) return Require(source_->SearchExtent(rect));
  if (!points_in_view_) {
    const CSearchRect view(rect);
    // A multipoint may lie partly outside the view and still has to be found.
    const SearchMethod method = type == mcMultiPointShape ? mcIntersect : mcInside;
    points_in_view_ = source_->SearchShape(&view, method, nullptr);
  }
  if (!points_in_view_) points_in_view_ = Require(source_->SearchExtent(rect));
  return points_in_view_;
}

bool CFeatureLayerData::ResolveLabelField() {
  label_field_.reset();
  label_text_.FollowFields(source_->GetFieldInfo());
  // An expression leaves label_field_ empty, which is what sends GetLabelText to Evaluate.
  if (!show_labels_ || label_text_.is_expression()) return show_labels_;
  label_field_ = FindFieldIndex(source_->GetFieldInfo(), label_text_.field());
  return label_field_.has_value();
}

bool CFeatureLayerData::GetLabelText(CRecord& record, std::string& text) {
  return label_field_ ? record.GetFieldAsString(*label_field_, text)
                      : label_text_.Evaluate(record, text);
}

bool CFeatureLayerData::AddRelate(std::string_view from_field, std::string_view to_field,
                                  CAdoSource& related) {
  // The first relate wraps the plain source, and later ones extend the same table. If the first is
  // refused, the members still hold the plain source.
  const ComPtr<CRelatedTable> table = joined_ ? joined_ : MakeRef<CRelatedTable>(source_);
  if (!table->AddRelate(from_field, to_field, related)) return false;
  source_ = joined_ = table;
  label_text_.Reset();
  return true;
}

void CFeatureLayerData::RemoveRelates() {
  if (!joined_) return;
  source_ = joined_->GetBaseSource();
  std::exchange(joined_, nullptr)->RemoveRelates();
  label_text_.Reset();
}

void CFeatureLayerData::DrawLabels(HDC dc) { std::exchange(labels_, {}).Draw(CDrawTarget{dc}); }

void CFeatureLayerData::EndDraw() {
  points_in_view_ = nullptr;
  labels_ = {};
}

void CFeatureLayerData::Close() {
  source_->Close();
  label_text_.Reset();
}

}  // namespace orvane
