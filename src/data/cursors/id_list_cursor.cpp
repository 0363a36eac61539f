/*
 * Collects the indices of the records that pass a search, then walks them by their place in the
 * list. Moves go through MoveToPlace, which keeps the place and the current record in step.
 */
#include "data/cursors/id_list_cursor.h"

#include <algorithm>

#include "data/search_steps.h"
#include "geometry/distances.h"
#include "platform/com/guard.h"
#include "server/exceptions.h"

namespace orvane {

bool CIdListCursor::Fill(CTableCursor& candidates, const CSearchShape* shape, SearchMethod method,
                         CExpression* filter) {
  for (bool more = candidates.MoveFirst(); more; more = candidates.MoveNext()) {
    if (!table().IsSearchable(candidates.index(), shape != nullptr)) continue;
    if (PassesSearch(candidates, shape, method, filter)) indices_.push_back(candidates.index());
  }
  return MoveFirst();
}

bool CIdListCursor::SortByDistance(DPoint center) {
  return TryOr(false, [&] {
    SortNearestFirst(indices_, [&](int index) {
      Require(HasRecord(index));
      return DistanceToShape(center, *Require(ReadShape(index)));
    });
    // The place stays while the record at it may change: a cursor at place 0 now stands on the
    // nearest.
    MoveToPlace(place_);
    return true;
  });
}

bool CIdListCursor::MoveToIndex(int index) {
  const auto found = std::ranges::find(indices_, index);
  return found != indices_.end() && MoveToPlace(found - indices_.begin());
}

bool CIdListCursor::MoveToPlace(std::size_t place) {
  // The place stops at the list's size, so repeated MoveNext calls at the end stay there: with 3
  // records, 4 becomes 3.
  place_ = std::min(place, indices_.size());
  return StandOn(place_ < indices_.size() ? indices_[place_] : kNoRecord);
}

}  // namespace orvane
