// The members of `CLayer` that give a recordset.

#include "data/expression/script_expr.h"
#include "data/recordset.h"
#include "geometry/point.h"
#include "geometry/search_circle.h"
#include "geometry/search_factories.h"
#include "map/layers/layer.h"
#include "server/conversions.h"
#include "server/exceptions.h"

namespace orvane {

HRESULT CLayer::get_Recordset(IRecordset** records) {
  // There is no argument or method to check here, so true and mcInside stand in as values that
  // pass. The check must come first, because it turns away missing data and image layers before
  // the source is used.
  if (const HRESULT check = CheckSearch(true, mcInside, records); FAILED(check)) return check;
  return ReturnMade(records,
                    [&] { return MakeRef<CRecordset>(data_->GetDataSource()->SearchAll()); });
}

HRESULT CLayer::SearchExpression(BSTR expression, IRecordset** records) {
  if (const HRESULT check = CheckSearch(true, mcInside, records); FAILED(check)) return check;
  // Elsewhere an empty expression means no filter. Here it would select every record, so it is
  // refused.
  if (BstrView(expression).empty()) return E_INVALIDARG;
  return Search(nullptr, mcInside, expression, records);
}

HRESULT CLayer::SearchShape(IDispatch* shape, SearchMethod method, BSTR expression,
                            IRecordset** records) {
  if (const HRESULT check = CheckSearch(shape, method, records); FAILED(check)) return check;
  // This method takes another route from the rest: the shape is read as a point, and the search
  // itself runs as an intersection with the polygons.
  const bool by_point = method == mcPointInPolygon;
  if (by_point && data_->GetShapeType() != mcPolygonShape) {
    return Error(kPointInPolygonNeedsPolygons, E_INVALIDARG);
  }
  ComPtr<CSearchShape> query;
  const HRESULT made = by_point ? CreateSearchPoint(shape, query.Receive())
                                : CreateSearchGeometry(shape, query.Receive());
  if (FAILED(made)) return made;
  // The script gets an empty recordset and success, not an error.
  if (!query) return ReturnNew<CRecordset>(records);  // A shape without points meets no record.
  return Search(query.get(), by_point ? mcIntersect : method, expression, records);
}

HRESULT CLayer::SearchByDistance(IPoint* center, double radius, BSTR expression,
                                 IRecordset** records) {
  if (const HRESULT check = CheckSearch(center, mcInside, records); FAILED(check)) return check;
  const CSearchCircle circle(ReadPoint(*center), radius);
  return Search(&circle, mcInside, expression, records);
}

// The records are ordered whatever the script says of it.
HRESULT CLayer::SearchByDistanceEx(IPoint* center, double radius, SearchMethod method,
                                   BSTR expression, VARIANT_BOOL /*sort*/, IRecordset** records) {
  if (const HRESULT check = CheckSearch(center, method, records); FAILED(check)) return check;
  const DPoint point = ReadPoint(*center);
  const CSearchCircle circle(point, radius);
  // Only two methods reach the source: mcInside stays, and every other accepted one, even
  // mcPointInPolygon, becomes mcIntersect. Passing the point as well is what has the records
  // sorted.
  return Search(&circle, method == mcInside ? mcInside : mcIntersect, expression, records, point);
}

// The order decides which error a script sees: missing data, then an image layer, then null
// pointers, then the method. The result is set to null only after all of these pass, so a search
// that fails later leaves null behind.
HRESULT CLayer::CheckSearch(bool has_arguments, SearchMethod method, IRecordset** records) const {
  if (!data_) return E_FAIL;
  if (data_->GetShapeType() == kImageShape) return Error(kNotForRasterLayers, E_FAIL);
  if (!has_arguments || !records) return E_POINTER;
  // Relies on the methods being consecutive values from mcInside to mcPointInPolygon.
  if (method < mcInside || method > mcPointInPolygon) {
    return Error(kInvalidSearchMethod, E_INVALIDARG);
  }
  *records = nullptr;
  return S_OK;
}

HRESULT CLayer::Search(const CSearchShape* shape, SearchMethod method, BSTR expression,
                       IRecordset** records, std::optional<DPoint> nearest_to) const {
  return Guard(E_OUTOFMEMORY, [&] {
    CDataSourceBase& source = *data_->GetDataSource();
    const CHeldFiles held(&source);  // The filter is parsed against the fields that it reads.
    // Stays empty without an expression, and the source is then given a null filter.
    std::optional<CScriptExpr> filter;
    if (!BstrView(expression).empty()) {
      const HRESULT parsed =
          filter.emplace().Parse(source.GetFieldInfo(), BSTRToCString(expression));
      // Parsing happens before the search, so a bad expression fails with the parser's own code
      // and no records are read.
      if (FAILED(parsed)) return Error(kInvalidExpression, parsed);
    }
    const ComPtr<CRecordCursor> cursor =
        source.SearchShape(shape, method, filter ? &*filter : nullptr);
    // The source may give no cursor. Sorting is skipped then, and the recordset is made from the
    // null cursor.
    if (cursor && nearest_to) cursor->SortByDistance(*nearest_to);
    return ReturnNew<CRecordset>(records, cursor);
  });
}

}  // namespace orvane
