#pragma once

#include <string>

#include "data/memory/memory_source.h"
#include "platform/com/dispatch.h"

namespace orvane {

/// A list of a script's geometry objects. Each is asked for its geometry whenever it is read, so
/// what the script changes in it shows in the next drawing.
class CDynamicLayerData final : public CMemorySource<ComPtr<IDispatch>> {
 public:
  /// The object must answer `IID_IGeometry`.
  void AddShape(IDispatch& shape, std::string label, Variant tag);

  SourceKind GetSourceKind() const override { return SourceKind::kDynamicLayer; }
  int GetRecordCount() const override { return GetItemCount(); }
  ComPtr<IGeometry> GetShapeObject(int index) override;
  std::optional<DRect> GetRecordExtent(int index) override { return ExtentOf(GeometryAt(index)); }

 private:
  DRect ExtentOf(const ComPtr<IDispatch>& shape) const override;
};

}  // namespace orvane
