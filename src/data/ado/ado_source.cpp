/*
 * Serves layers and joins from one ADO recordset by moving it and reading the row on which it then
 * stands. Searches and reads share that one position, so a read tells only of the row that the
 * last move reached. The read methods keep the objects they hand out in members, to fill them
 * again for the next row. Once Close has taken the recordset away, the tests for it fail and reads
 * give null.
 */
#include "data/ado/ado_source.h"

#include "data/ado/ado_bookmark_cursor.h"
#include "data/ado/find_criteria_text.h"
#include "geometry/search_shape.h"
#include "geometry/shape_data.h"
#include "platform/com/guard.h"

namespace orvane {

ShapeType CAdoSource::GetShapeType() const {
  // A type once read is kept, so the answer no longer depends on the current row. The point type
  // given for want of a shape is not stored, and a later call on another row tries again.
  if (shape_type_ != kNullShape) return shape_type_;
  const std::optional<Variant> bytes =
      location_.shape && IsOnRow() ? fields_.GetValue(*location_.shape) : std::nullopt;
  const ComPtr<CShapeRecord> shape = bytes ? DecodeShapeData(*bytes) : nullptr;
  if (!shape) return mcPointShape;
  return shape_type_ = shape->GetShapeType();
}

ComPtr<CRecordCursor> CAdoSource::SearchExtent(const DRect& box) {
  return TryOr(nullptr, [&] { return MakeRef<CAdoCursor>(*this, box); });
}

ComPtr<CRecordCursor> CAdoSource::SearchShape(const CSearchShape* shape, SearchMethod method,
                                              CExpression* filter) {
  if (!Supports(adBookmark)) return nullptr;
  return TryOr(nullptr, [&] {
    // Without a shape there is no box, and the candidates are all rows, as in SearchAll.
    const std::optional<DRect> box = shape ? std::optional(shape->GetExtent()) : std::nullopt;
    const auto found = MakeRef<CAdoBookmarkCursor>(MakeRef<CAdoCursor>(*this, box));
    return found->Fill(shape, method, filter) ? found : nullptr;
  });
}

ComPtr<CRecordCursor> CAdoSource::SearchAll() {
  return TryOr(nullptr, [&] { return MakeRef<CAdoCursor>(*this, std::nullopt); });
}

void CAdoSource::Close() {
  // The members are cleared before the recordset is called, so that this source already counts as
  // closed during those calls. The local reference keeps the recordset alive for them.
  const ComPtr<_Recordset> recordset = std::exchange(recordset_, nullptr);
  fields_ = {};
  record_ = nullptr;
  if (!recordset) return;
  recordset->Close();
  const auto active = ReadAdoVariant(recordset.get(), &_Recordset::get_ActiveConnection);
  if (!active || active->vt != VT_DISPATCH) return;
  if (const auto connection = Query<_Connection>(active->pdispVal)) connection->Close();
}

bool CAdoSource::Supports(CursorOptionEnum option) const {
  VARIANT_BOOL supported = VARIANT_FALSE;
  return recordset_ && SUCCEEDED(recordset_->Supports(option, &supported)) && supported;
}

bool CAdoSource::IsOnRow() const {
  // A failed read gives no value, which is not equal to VARIANT_FALSE, so a closed or missing
  // recordset counts as not being on a row.
  return ReadAdoNumber(recordset(), &_Recordset::get_EOF) == VARIANT_FALSE;
}

ComPtr<IGeometry> CAdoSource::ReadShape() {
  return TryOr(nullptr, [&] { return location_.shape ? ReadShapeData() : ReadPoint(); });
}

ComPtr<IGeometry> CAdoSource::ReadPoint() {
  if (!location_.x || !location_.y) return nullptr;
  // Null does not convert to VT_R8, so a row with a Null coordinate has no point instead of one at
  // 0.
  const std::optional<Variant> x = ConvertAdoValue(fields_.GetValue(*location_.x), VT_R8);
  const std::optional<Variant> y = ConvertAdoValue(fields_.GetValue(*location_.y), VT_R8);
  if (!x || !y) return nullptr;
  MakeUnshared(point_);
  point_->SetPoint({x->dblVal, y->dblVal});
  return point_;
}

ComPtr<IGeometry> CAdoSource::ReadShapeData() {
  const std::optional<Variant> value = fields_.GetValue(*location_.shape);
  const auto bytes = value ? VariantBytes(*value) : std::nullopt;
  if (!bytes) return nullptr;
  MakeUnshared(shape_);
  shape_->LoadRecord(*bytes);
  return shape_;
}

ComPtr<CRecord> CAdoSource::ReadRecord(Variant feature_id) {
  if (!IsOnRow()) return nullptr;
  return TryOr(nullptr, [&] {
    MakeUnshared(record_, fields_);
    // A record that is used again must get the new row's ID. Its field values need no update,
    // since it reads them from the recordset when asked.
    record_->SetFeatureID(std::move(feature_id));
    return record_;
  });
}

bool CAdoSource::AdoHasIndex() const {
  Bstr name;
  // Supports comes first because it also makes sure that `recordset_` is not null before it is
  // used here.
  return Supports(adIndex) && SUCCEEDED(recordset_->get_Index(name.Receive())) &&
         !name.view().empty();
}

void CAdoSource::AdoOptimizeField(int field) {
  // The property belongs to ADO's client cursor engine. It is only a help to speed, so each step
  // that yields nothing ends the attempt without an error.
  if (ReadAdoNumber(recordset(), &_Recordset::get_CursorLocation) != adUseClient) return;
  ComPtr<AdoProperties> properties;
  ComPtr<AdoProperty> optimize;
  if (const auto item = fields_.GetField(field)) item->get_Properties(properties.Receive());
  if (properties) properties->get_Item(Variant(kOptimizeProperty), optimize.Receive());
  if (optimize) optimize->put_Value(Variant(true));
}

ComPtr<CRecord> CAdoSource::AdoFindRelated(const Variant& key, std::optional<int> field) {
  if (!recordset_ || key.vt == VT_NULL) return nullptr;
  const bool searched = field ? TryOr(false, [&] { return Find(key, *field); })
                              : SUCCEEDED(recordset_->Seek(key, adSeekFirstEQ));
  // Both searches can succeed without a match and then leave the recordset at its end, which
  // ReadRecord turns into null. Each related row gets the ID 0, so the ID does not tell them
  // apart.
  return searched ? ReadRecord(Variant(LONG{0})) : nullptr;
}

bool CAdoSource::Find(const Variant& key, int field) {
  const ComPtr<AdoField> item = fields_.GetField(field);
  Bstr name;
  // Find starts from the current row, so without this move it would miss a match that lies before
  // it.
  if (FAILED(recordset_->MoveFirst()) || !item || FAILED(item->get_Name(name.Receive()))) {
    return false;
  }
  const std::optional<std::u16string> criteria = FindCriteriaText(name.view(), key);
  // Skipping 0 rows lets the first row itself match.
  return criteria &&
         SUCCEEDED(recordset_->Find(Bstr(*criteria).get(), 0, adSearchForward, Variant(u"")));
}

ComPtr<CAdoSource> CreateAdoLayerSource(_Recordset& recordset, std::string_view x_field,
                                        std::string_view y_field) {
  const CAdoFieldInfo fields(recordset);
  CAdoSource::Location location{FindFieldIndex(fields, x_field), FindFieldIndex(fields, y_field)};
  // Replaces the whole location, so that a lone coordinate field is dropped: with x found and y
  // not, neither is left. Testing `x` alone is therefore enough below.
  if (!location.x || !location.y) location = {.shape = FindFieldIndex(fields, kShapeDataField)};
  return location.x || location.shape ? MakeRef<CAdoSource>(recordset, location) : nullptr;
}

ComPtr<CAdoSource> CreateAdoRelateSource(IUnknown& object) {
  const ComPtr<_Recordset> recordset = Query<_Recordset>(&object);
  return recordset ? MakeRef<CAdoSource>(*recordset, CAdoSource::Location{}) : nullptr;
}

}  // namespace orvane
