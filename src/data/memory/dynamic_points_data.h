#pragma once

#include <string>

#include "data/memory/memory_source.h"

namespace orvane {

/// A list of points. By the layer type its records are the points, the segments from each to the
/// next, or one polygon through all; a record has the attributes of its first point.
class CDynamicPointsData final : public CMemorySource<DPoint> {
 public:
  void AddPoint(DPoint point, std::string label, std::string tag);

  SourceKind GetSourceKind() const override { return SourceKind::kDynamicPoints; }
  int GetRecordCount() const override;
  bool ReadShape(int index, CShapeRecord& shape) override;
  std::optional<DRect> GetRecordExtent(int index) override;

 private:
  DRect ExtentOf(const DPoint& point) const override { return DRect::Around({&point, 1}); }

  std::vector<DPoint> ClosedRing() const;
};

}  // namespace orvane
