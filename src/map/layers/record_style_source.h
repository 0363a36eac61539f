#pragma once

#include "data/record.h"
#include "map/drawers/drawer.h"
#include "map/fonts/font_data.h"
#include "typelib/enumerations.h"

namespace orvane {

/// Whether labels of a style stand on a shield. The style may carry `mcLabelShortLines` besides.
constexpr bool IsShieldStyle(LabelStyle style) { return (style & mcShield) == mcShield; }

/// What one record is drawn and labelled with.
struct CRecordStyle {
  ComPtr<CDrawer> drawer;  ///< Without one the record is neither drawn nor labelled.
  ComPtr<CDrawer> shield;
  ComPtr<CFontData> font;
  LabelStyle label_style = mcDefault;
};

inline constexpr IID IID_IRecordStyle = Guid("{DCFFCA21-9C98-11D4-A1D3-444553540000}");

/// The private interface through which a layer styles its records. Asking for it begins a pass.
struct CRecordStyleSource : IUnknown {
  static constexpr IID kIid = IID_IRecordStyle;

  /// Without a record, the layer's own style.
  virtual CRecordStyle GetRecordStyle(CRecord* record) = 0;

  /// Ends the pass.
  virtual void ResetRendererCache() = 0;

  /// When false, all records have the same style.
  virtual bool HasRendererFeatures() const = 0;
};

}  // namespace orvane
