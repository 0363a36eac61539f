#pragma once

#include <optional>
#include <string_view>

#include "data/data_source.h"
#include "routing/road_line.h"
#include "server/exceptions.h"

namespace orvane {

/// The layer that a network was built from, which has the roads' lines and attributes. A road's
/// index is its feature identifier. What cannot be read throws `CUserException`.
class CRoadMap {
 public:
  /// Throws unless the file opens as a layer of lines.
  explicit CRoadMap(std::string_view path);

  CDataSourceBase& layer() const { return *layer_; }

  /// The index of the nearest road within the radius, the first of equally near ones.
  std::optional<LONG> FindNearestRoad(DPoint point, double radius) const;

  CRoadLine ReadLine(LONG road) { return CRoadLine(Require(CursorOn(road).GetShape())); }
  ComPtr<CRecord> ReadRecord(LONG road) { return Require(CursorOn(road).GetRecord()); }

 private:
  CRecordCursor& CursorOn(LONG road);

  ComPtr<CDataSourceBase> layer_;
  ComPtr<CRecordCursor> cursor_;
};

}  // namespace orvane
