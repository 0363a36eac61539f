#pragma once

#include "geometry/device_shape.h"
#include "platform/system/types.h"
#include "typelib/enumerations.h"

namespace orvane {

/// How a label stands on a line.
enum class LabelMode {
  kText,    ///< Turned to run along the line.
  kShield,  ///< Upright, on the line's middle.
};

/// What the label manager reads of the layer being labelled.
class CLabelLayerInfo {
 public:
  virtual ShapeType GetShapeType() const = 0;

  /// The pixels kept free around every label.
  virtual int GetLabelMargin() const = 0;

 protected:
  ~CLabelLayerInfo() = default;
};

/// What the label manager reads of one label. It keeps nothing but the key.
class CLabelInfo {
 public:
  /// Finds the label's place in the layer's `CLabelRegistry`.
  virtual int GetLabelKey() const = 0;

  virtual const CDeviceShape& GetLabelShape() const = 0;

  /// Whether a line is labelled even when it is shorter than its label.
  virtual bool IsLabelForced() const = 0;

  virtual SIZE GetLabelSize() const = 0;

  /// For a point, the distance kept from it. For a text on a line, x is the distance kept from a
  /// bend and y that between the line and the bottom of the text.
  virtual POINT GetLabelOffset() const = 0;

  virtual LabelMode GetLabelMode() const = 0;

 protected:
  ~CLabelInfo() = default;
};

}  // namespace orvane
