#pragma once

#include <string>
#include <string_view>

#include "data/data_source.h"
#include "map/labeling/draw_context.h"
#include "map/view/draw_params.h"

namespace orvane {

class CAdoSource;

/// The shape type of a layer that a format plug-in draws.
inline constexpr ShapeType kImageShape{7};

/// Asked of a layer, it gives not an interface of the layer but its data.
inline constexpr IID IID_ILayerData = Guid("{5748C621-5670-11D4-A1CF-ECCEDEDD490A}");

/// What stands behind a layer: it holds the data and draws it. The operations that only features
/// give a meaning to do nothing here, and answer false, 0 or null.
///
/// One drawing of a map calls `Draw` once or twice, perhaps `DrawLabels`, and always `EndDraw`.
class CLayerData : public CRefCounted<> {
 public:
  static constexpr IID kIid = IID_ILayerData;

  virtual ShapeType GetShapeType() const = 0;

  /// In the layer's own coordinate system; empty when it is not known.
  virtual DRect GetExtent() const = 0;

  /// Throws when the layer cannot be drawn.
  virtual void Draw(const CDrawParams& params, CDrawContext& context) = 0;

  virtual LONG GetPixelValue(DPoint point) const = 0;

  /// Lets go of the data. The object stays, and finds nothing.
  virtual void Close() = 0;

  bool GetVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  virtual CDataSourceBase* GetDataSource() const { return nullptr; }
  virtual CCoordSystemData* GetCoordSystem() const { return nullptr; }
  virtual void SetCoordSystem(CCoordSystemData*) {}

  virtual bool GetShowLabels() const { return false; }
  virtual void SetShowLabels(bool) {}
  virtual LabelStyle GetLabelStyle() const { return {}; }
  virtual void SetLabelStyle(LabelStyle) {}
  virtual bool GetDuplicateLabels() const { return false; }
  virtual void SetDuplicateLabels(bool) {}
  virtual std::string_view GetLabelField() const { return {}; }
  virtual void SetLabelField(std::string) {}
  virtual std::string_view GetLabelExpression() const { return {}; }
  virtual void SetLabelExpression(std::string) {}

  /// Joins a recordset to the features, as `CRelatedTable` describes.
  virtual bool AddRelate(std::string_view /*from_field*/, std::string_view /*to_field*/,
                         CAdoSource& /*related*/) {
    return false;
  }
  virtual void RemoveRelates() {}

  /// Draws the labels that `Draw` has collected, once.
  virtual void DrawLabels(HDC) {}

  /// Drops whatever was kept between the passes.
  virtual void EndDraw() {}

 private:
  bool visible_ = true;
};

}  // namespace orvane
