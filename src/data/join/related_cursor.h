/*
 * Hands out joined records at the position of a base cursor, which does all the moving, sorting
 * and measuring itself. Only GetRecord touches the relates, so stepping over records or reading
 * their shapes costs no look-ups.
 */
#pragma once

#include <utility>

#include "data/join/record_joiner.h"
#include "platform/com/guard.h"

namespace orvane {

/// A cursor of a joined table's base, which hands out joined records.
class CRelatedCursor final : public CRecordCursor {
 public:
  CRelatedCursor(CRelatedTable& table, ComPtr<CRecordCursor> base)
      : joiner_(table), base_(std::move(base)) {}

  ComPtr<CRecord> GetRecord() override {
    // This has to come before base_->GetRecord(). MakeJoinedRecord lets go of the old parts too,
    // but its argument is evaluated first, so the base would still find its previous record in
    // use.
    joiner_.ReleaseParts();
    // A failure in the base or in a look-up ends as null, like a missing record.
    return TryOr(nullptr, [&] { return joiner_.MakeJoinedRecord(base_->GetRecord()); });
  }

  bool MoveFirst() override { return base_->MoveFirst(); }
  bool MoveNext() override { return base_->MoveNext(); }
  bool MoveTo(const VARIANT& feature_id) override { return base_->MoveTo(feature_id); }
  ComPtr<IGeometry> GetShape() override { return base_->GetShape(); }
  std::optional<DRect> GetRecordExtent() override { return base_->GetRecordExtent(); }
  std::optional<Variant> GetFeatureID() override { return base_->GetFeatureID(); }
  int GetRecordCount() override { return base_->GetRecordCount(); }
  bool SortByDistance(DPoint center) override { return base_->SortByDistance(center); }

 private:
  CRecordJoiner joiner_;
  ComPtr<CRecordCursor> base_;
};

}  // namespace orvane
