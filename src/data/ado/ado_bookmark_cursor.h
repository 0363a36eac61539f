#pragma once

#include <utility>
#include <vector>

#include "data/ado/ado_cursor.h"

namespace orvane {

/// Walks a list of bookmarks: the result of a search by shape and filter. It goes back to its row
/// for every reading, so others may move the recordset meanwhile. At the end it stays on the last.
class CAdoBookmarkCursor final : public CRecordCursor {
 public:
  explicit CAdoBookmarkCursor(ComPtr<CAdoCursor> rows) : rows_(std::move(rows)) {}

  /// Lists the rows that pass the search; false when there is none, and the cursor is of no use.
  /// Throws when one cannot be read.
  bool Fill(const CSearchShape* shape, SearchMethod method, CExpression* filter);

  bool MoveFirst() override { return MoveToPlace(0); }
  bool MoveNext() override { return MoveToPlace(place_ + 1); }

  /// True of every row of the recordset; one that is not listed leaves the cursor in its place.
  bool MoveTo(const VARIANT& feature_id) override;

  ComPtr<IGeometry> GetShape() override { return GoToRow() ? rows_->GetShape() : nullptr; }
  ComPtr<CRecord> GetRecord() override { return GoToRow() ? rows_->GetRecord() : nullptr; }
  std::optional<DRect> GetRecordExtent() override {
    return GoToRow() ? rows_->GetRecordExtent() : std::nullopt;
  }
  std::optional<Variant> GetFeatureID() override { return Variant::CopyOf(bookmarks_[place_]); }
  int GetRecordCount() override { return static_cast<int>(bookmarks_.size()); }
  bool SortByDistance(DPoint center) override;

 private:
  bool MoveToPlace(std::size_t place);
  bool GoToRow() { return rows_->MoveTo(bookmarks_[place_]); }

  ComPtr<CAdoCursor> rows_;
  std::vector<Variant> bookmarks_;
  std::size_t place_ = 0;
};

}  // namespace orvane
