#pragma once

#include "data/expression/expr_value.h"
#include "data/join/related_table.h"
#include "map/labeling/label_list.h"
#include "map/layers/layer_data.h"

namespace orvane {

/// A layer of points, lines or polygons from a data source.
class CFeatureLayerData final : public CLayerData {
 public:
  explicit CFeatureLayerData(ComPtr<CDataSourceBase> source) : source_(std::move(source)) {}

  ShapeType GetShapeType() const override { return source_->GetShapeType(); }
  DRect GetExtent() const override { return source_->GetExtent(); }
  void Draw(const CDrawParams& params, CDrawContext& context) override;
  LONG GetPixelValue(DPoint) const override { return -1; }
  void Close() override;

  CDataSourceBase* GetDataSource() const override { return source_.get(); }
  CCoordSystemData* GetCoordSystem() const override { return source_->GetCoordSystem(); }
  void SetCoordSystem(CCoordSystemData* system) override { source_->SetCoordSystem(system); }

  bool GetShowLabels() const override { return show_labels_; }
  void SetShowLabels(bool show) override { show_labels_ = show; }
  LabelStyle GetLabelStyle() const override { return label_style_; }
  void SetLabelStyle(LabelStyle style) override { label_style_ = style; }
  bool GetDuplicateLabels() const override { return duplicate_labels_; }
  void SetDuplicateLabels(bool allow) override { duplicate_labels_ = allow; }
  std::string_view GetLabelField() const override { return label_text_.field(); }
  void SetLabelField(std::string field) override { label_text_.SetField(std::move(field)); }
  std::string_view GetLabelExpression() const override { return label_text_.expression(); }
  void SetLabelExpression(std::string text) override { label_text_.SetExpression(std::move(text)); }

  bool AddRelate(std::string_view from_field, std::string_view to_field,
                 CAdoSource& related) override;
  void RemoveRelates() override;

  void DrawLabels(HDC dc) override;
  void EndDraw() override;

  /// A record's label, while the layer draws. False when it has none.
  bool GetLabelText(CRecord& record, std::string& text);

 private:
  bool ResolveLabelField();
  DRect SearchRect(const CDrawParams& params) const;
  ComPtr<CRecordCursor> RecordsIn(const DRect& rect);

  ComPtr<CDataSourceBase> source_;
  ComPtr<CRelatedTable> joined_;  ///< While there are relates; it is then the source.
  bool show_labels_ = false;
  bool duplicate_labels_ = true;
  LabelStyle label_style_ = mcDefault;
  CExprValue label_text_;

  // For the length of one drawing.
  std::optional<int> label_field_;
  CLabelList labels_;
  ComPtr<CRecordCursor> points_in_view_;  ///< Points are walked twice: for labels, then to draw.
};

}  // namespace orvane
