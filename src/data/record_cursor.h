#pragma once

#include <optional>

#include "data/record.h"
#include "geometry/geometry.h"

namespace orvane {

/// Walks the result of a search, and keeps its source alive:
///
///     for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) ...
///
/// No operation throws. What cannot be read, as after the last record, is null or nothing.
///
/// A shape or a record that the caller has let go of is filled again for the next one, and one
/// that the caller still holds is left alone. So a loop that keeps them in variables of its body
/// allocates nothing, and whoever wants to keep one simply keeps it.
class CRecordCursor : public CRefCounted<> {
 public:
  static constexpr int kUnknownCount = -1;

  virtual bool MoveFirst() = 0;
  virtual bool MoveNext() = 0;

  /// False, without a move, when the cursor does not visit that feature.
  virtual bool MoveTo(const VARIANT& feature_id) = 0;

  /// A source that keeps geometry objects hands out those themselves: do not change the result.
  virtual ComPtr<IGeometry> GetShape() = 0;
  virtual ComPtr<CRecord> GetRecord() = 0;
  virtual std::optional<DRect> GetRecordExtent() = 0;
  virtual std::optional<Variant> GetFeatureID() = 0;

  /// May be `kUnknownCount`. A cursor that tests each record against a box counts them all.
  virtual int GetRecordCount() = 0;

  /// Puts the records with the nearest shapes first; the cursor keeps its place in the list.
  /// False, with the order unchanged, for a cursor that cannot sort.
  virtual bool SortByDistance(DPoint /*center*/) { return false; }
};

}  // namespace orvane
