/*
 * Runs a search once over a recordset cursor, keeps the bookmarks of the rows that pass, and then
 * walks that list by index. Fill must come first and find a row, since the readings use the
 * bookmark at the current place.
 */
#include "data/ado/ado_bookmark_cursor.h"

#include <algorithm>

#include "data/search_steps.h"
#include "geometry/distances.h"
#include "platform/com/guard.h"
#include "server/exceptions.h"

namespace orvane {

bool CAdoBookmarkCursor::Fill(const CSearchShape* shape, SearchMethod method, CExpression* filter) {
  for (bool more = rows_->MoveFirst(); more; more = rows_->MoveNext()) {
    if (PassesSearch(*rows_, shape, method, filter)) {
      bookmarks_.push_back(*Require(rows_->GetFeatureID()));
    }
  }
  return MoveFirst();
}

bool CAdoBookmarkCursor::MoveTo(const VARIANT& feature_id) {
  if (!rows_->MoveTo(feature_id)) return false;
  if (const std::optional<Variant> reached = rows_->GetFeatureID()) {
    // The bookmark is read back from the row, as the one given may be of another type.
    const auto is_reached = [&](const Variant& listed) { return IsSameBookmark(listed, *reached); };
    // For an unlisted row the index equals the size of the list, which MoveToPlace refuses.
    MoveToPlace(std::ranges::find_if(bookmarks_, is_reached) - bookmarks_.begin());
  }
  return true;
}

bool CAdoBookmarkCursor::SortByDistance(DPoint center) {
  return TryOr(false, [&] {
    SortNearestFirst(bookmarks_, [&](const Variant& bookmark) {
      Require(rows_->MoveTo(bookmark));
      return DistanceToShape(center, *Require(rows_->GetShape()));
    });
    return true;
  });
}

bool CAdoBookmarkCursor::MoveToPlace(std::size_t place) {
  if (place >= bookmarks_.size()) return false;
  place_ = place;
  return true;
}

}  // namespace orvane
