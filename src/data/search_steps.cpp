/*
 * Tests a cursor's current record by shape and then by filter; a null test passes, and a shape
 * that fails spares fetching the record.
 */
#include "data/search_steps.h"

#include "geometry/search_shape.h"
#include "server/exceptions.h"

namespace orvane {

bool PassesSearch(CRecordCursor& cursor, const CSearchShape* shape, SearchMethod method,
                  CExpression* filter) {
  return (!shape || shape->Matches(*Require(cursor.GetShape()), method)) &&
         (!filter || filter->Accepts(*Require(cursor.GetRecord())));
}

}  // namespace orvane
