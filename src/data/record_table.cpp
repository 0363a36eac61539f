#include "data/record_table.h"

#include "data/cursors/extent_cursor.h"
#include "data/cursors/id_list_cursor.h"
#include "data/cursors/selection_cursor.h"
#include "geometry/search_shape.h"
#include "platform/com/guard.h"

namespace orvane {
namespace {

/// Whether a search of the box needs no test, because it takes in the whole extent.
bool TakesAll(const DRect& box, const DRect& extent) {
  return box == extent || (box.left < extent.left && box.right > extent.right &&
                           box.top > extent.top && box.bottom < extent.bottom);
}

}  // namespace

void CRecordTable::HoldFiles() {
  if (holds_ == 0) GetExtent();  // The last look until the files are let go.
  ++holds_;
}

ComPtr<CRecordCursor> CRecordTable::SearchExtent(const DRect& box) {
  return TryOr(nullptr, [&] { return MakeCursor(box); });
}

ComPtr<CRecordCursor> CRecordTable::SearchShape(const CSearchShape* shape, SearchMethod method,
                                                CExpression* filter) {
  return TryOr(nullptr, [&] {
    const ComPtr<CTableCursor> candidates =
        MakeCursor(shape ? shape->GetExtent() : std::optional<DRect>());
    const auto found = MakeRef<CIdListCursor>(*this);
    return found->Fill(*candidates, shape, method, filter) ? found : nullptr;
  });
}

ComPtr<CRecordCursor> CRecordTable::SearchAll() {
  return TryOr(nullptr, [&] { return MakeCursor(std::nullopt); });
}

ComPtr<CTableCursor> CRecordTable::MakeCursor(std::optional<DRect> box) {
  const DRect extent = GetExtent();  // First: a source over files takes up their changes here.
  if (!box || TakesAll(*box, extent)) return MakeRef<CExtentCursor>(*this, std::nullopt);
  std::optional<CBitArray> candidates = SearchIndex(*box);
  if (candidates) return MakeRef<CSelectionCursor>(*this, std::move(*candidates));
  return MakeRef<CExtentCursor>(*this, box, GetRecordDirectory());
}

}  // namespace orvane
