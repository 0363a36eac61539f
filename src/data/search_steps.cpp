#include "data/search_steps.h"

#include "geometry/search_shape.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

bool PassesShapeTest(const IGeometry& feature, const CSearchShape& shape, SearchMethod method) {
  const bool passes =
      method == mcInside ? shape.ContainsGeometry(feature) : shape.IntersectsGeometry(feature);
  // A search shape may take an empty extent for one that it contains; a null shape is nowhere.
  return passes && !feature.Extent().IsEmpty();
}

}  // namespace

bool PassesSearch(CRecordCursor& cursor, const CSearchShape* shape, SearchMethod method,
                  CExpression* filter) {
  return (!shape || PassesShapeTest(*Require(cursor.GetShape()), *shape, method)) &&
         (!filter || filter->Accepts(*Require(cursor.GetRecord())));
}

}  // namespace orvane
