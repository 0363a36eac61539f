/*
 * Passes a script's calls on to the layer's source, converting the arguments on the way and
 * reporting the outcome as an HRESULT.
 */
#include "data/memory/dynamic_layer.h"

#include "data/export/export_recordset.h"
#include "server/conversions.h"
#include "server/exceptions.h"

namespace orvane {

HRESULT CDynamicLayer::AddShape(IDispatch* shape, BSTR label, VARIANT tag, LONG* index) {
  // Set before anything can fail, so a rejected object leaves -1 with the caller.
  if (!index) return E_POINTER;
  *index = -1;
  if (!Query<IGeometry>(shape)) return E_INVALIDARG;
  return Guard(E_OUTOFMEMORY, [&] {
    source().AddShape(*shape, BSTRToCString(label), Variant::CopyOf(tag));
    *index = source().GetItemCount() - 1;
  });
}

HRESULT CDynamicLayer::Clear() {
  source().Close();
  return S_OK;
}

HRESULT CDynamicLayer::put_LayerType(LayerType type) {
  return AssignInRange(source().layer_type, type, mcPointLayer, mcImageLayer);
}

HRESULT CDynamicLayer::Export(BSTR filename, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] {
    return ExportRecordset(*Require(source().SearchAll()), BSTRToCString(filename));
  });
}

}  // namespace orvane
