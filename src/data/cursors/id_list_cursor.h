#pragma once

#include <vector>

#include "data/cursors/table_cursor.h"

namespace orvane {

/// Walks a list of records: the result of a search by shape and filter.
class CIdListCursor final : public CTableCursor {
 public:
  explicit CIdListCursor(CRecordTable& table) : CTableCursor(table) {}

  /// Lists the candidates that pass the search and stands on the first; false when there is none.
  /// Throws when one cannot be read.
  bool Fill(CTableCursor& candidates, const CSearchShape* shape, SearchMethod method,
            CExpression* filter);

  bool MoveFirst() override { return MoveToPlace(0); }
  bool MoveNext() override { return MoveToPlace(place_ + 1); }
  int GetRecordCount() override { return static_cast<int>(indices_.size()); }
  bool SortByDistance(DPoint center) override;

 private:
  bool MoveToIndex(int index) override;
  bool MoveToPlace(std::size_t place);

  std::vector<int> indices_;
  std::size_t place_ = 0;
};

}  // namespace orvane
