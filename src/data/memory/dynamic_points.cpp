/*
 * Carries out a script's calls on a list of points and writes the resulting records to a file.
 */
#include "data/memory/dynamic_points.h"

#include "data/export/shape_exporter.h"
#include "server/conversions.h"
#include "server/exceptions.h"

namespace orvane {

HRESULT CDynamicPoints::put_Type(LayerType type) {
  // The range stops at polygons because the source builds nothing but points, segments and a
  // polygon.
  return AssignInRange(source().layer_type, type, mcPointLayer, mcPolygonLayer);
}

HRESULT CDynamicPoints::AddPoint(double x, double y, BSTR label, BSTR tag) {
  return Guard(E_OUTOFMEMORY, [&] {
    source().AddPoint({x, y}, BSTRToCString(label), BSTRToCString(tag));
  });
}

HRESULT CDynamicPoints::Clear() {
  // This empties the list but keeps the layer type.
  source().Close();
  return S_OK;
}

HRESULT CDynamicPoints::Export(BSTR filename, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] {
    CShapeExporter exporter(BSTRToCString(filename));
    // The tag becomes the first column although the label is field 0 of the record, so each column
    // names its source field.
    exporter.AddField({.name = "Tag", .type = mcChar, .width = 40}, CMemoryRecord::kTagField);
    exporter.AddField({.name = "Label", .type = mcChar, .width = 100}, CMemoryRecord::kLabelField);
    exporter.WriteRecords(*Require(source().SearchAll()));
    exporter.Close();
    return true;
  });
}

}  // namespace orvane
