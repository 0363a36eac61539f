/*
 * Presents a base source and its related recordsets as one table. Searches run on the base, whose
 * cursors are wrapped to join each record as it is read, and a filter is wrapped likewise so that
 * it can test joined fields. The field list and origins_ must change together, since a joined
 * field's index is used in both.
 */
#include "data/join/related_table.h"

#include <algorithm>

#include "data/join/related_cursor.h"
#include "platform/com/guard.h"
#include "platform/system/scope_exit.h"

namespace orvane {
namespace {

// Stands between the base's search and the caller's filter, which it shows joined records. It
// keeps a plain pointer to that filter and lives on the stack of SearchShape, so the base must be
// done with it when its search returns.
class CRelatedFilter final : public CExpression {
 public:
  CRelatedFilter(CRelatedTable& table, CExpression* inner) : joiner_(table), inner_(inner) {}

  std::optional<bool> EvalBool(CRecord& record) override {
    // Runs when the inner filter has answered or thrown. The temporary reference from the next
    // statement is gone by then, so the joiner finds its record unshared and can empty it.
    const ScopeExit release([&] { joiner_.ReleaseParts(); });
    return inner_->EvalBool(*joiner_.MakeJoinedRecord(&record));
  }

 private:
  CRecordJoiner joiner_;
  CExpression* inner_;
};

bool HaveSameRecordset(const CAdoSource& a, const CAdoSource& b) {
  // Pointers to different interfaces of one COM object may differ, but its IUnknown is the same
  // each time, so this is what gets compared.
  return Query<IUnknown>(a.recordset()) == Query<IUnknown>(b.recordset());
}

}  // namespace

CRelatedTable::CRelatedTable(ComPtr<CDataSourceBase> base) : base_(std::move(base)) {
  AddFields(base_->GetFieldInfo(), std::nullopt);
}

bool CRelatedTable::AddRelate(std::string_view from_field, std::string_view to_field,
                              CAdoSource& related) {
  const std::optional<int> from = FindFieldIndex(fields_, from_field);
  const std::optional<int> to = FindFieldIndex(related.GetFieldInfo(), to_field);
  const bool has_index = related.AdoHasIndex();
  // A missing key field is accepted if the recordset has an index of its own, which then serves
  // the look-ups. These checks precede the first change to the table.
  if (!from || (!to && !has_index) || Reads(related)) return false;

  // Must come before AddFields, which takes relates_.size() as the part: 1 for the first relate,
  // while the base's fields were added at 0.
  relates_.push_back({*from, has_index ? std::nullopt : to, &related});
  return TryOr(true, [&] {  // The relate stands, with the fields that it has got.
    AddFields(related.GetFieldInfo(), to);
    if (!has_index) related.AdoOptimizeField(*to);
    return true;
  });
}

void CRelatedTable::RemoveRelates() {
  for (const Relate& relate : std::exchange(relates_, {})) relate.source->Close();
  // The base's fields were added first, so what stays is the front of the list: with 3 from the
  // base and 2 from a relate, 5 origins become 3 and the fields are cut to 3.
  std::erase_if(origins_, [](const Origin& origin) { return origin.part > 0; });
  fields_.Truncate(origins_.size());
}

std::optional<CRelatedTable::Origin> CRelatedTable::OriginOf(int field) const {
  return fields_.HasField(field) ? std::optional(origins_[field]) : std::nullopt;
}

ComPtr<CRecordCursor> CRelatedTable::SearchExtent(const DRect& box) {
  return Join(base_->SearchExtent(box));
}

ComPtr<CRecordCursor> CRelatedTable::SearchShape(const CSearchShape* shape, SearchMethod method,
                                                 CExpression* filter) {
  CRelatedFilter joined_filter(*this, filter);
  // Without a filter the base gets null, not a wrapper with nothing inside to ask.
  return Join(base_->SearchShape(shape, method, filter ? &joined_filter : nullptr));
}

ComPtr<CRecordCursor> CRelatedTable::SearchAll() { return Join(base_->SearchAll()); }

void CRelatedTable::Close() {
  RemoveRelates();
  base_->Close();
}

// The base counts too: a recordset has one position, and look-ups would keep moving a cursor back.
bool CRelatedTable::Reads(const CAdoSource& source) const {
  const auto* base = dynamic_cast<const CAdoSource*>(base_.get());
  return (base && HaveSameRecordset(*base, source)) ||
         std::ranges::any_of(relates_, [&](const Relate& relate) {
           return HaveSameRecordset(*relate.source, source);
         });
}

void CRelatedTable::AddFields(const CFieldInfo& fields, std::optional<int> skipped) {
  const int count = fields.GetFieldCount();
  // With the room reserved, push_back below cannot fail after fields_.Add has succeeded. A
  // negative count counts as 0 here, as it would otherwise turn into a huge size.
  origins_.reserve(origins_.size() + std::max(count, 0));  // Then it keeps step with the fields.
  for (int field = 0; field < count; ++field) {
    FieldDescription description = DescribeField(fields, field);
    // The first field of a name wins. Since fields are left out, indexes shift: if a recordset's
    // key is field 0, its field 1 may become joined field 3, with the origin {1, 1}.
    if (field == skipped || FindFieldIndex(fields_, description.name)) continue;
    fields_.Add(std::move(description));
    origins_.push_back({relates_.size(), field});
  }
}

ComPtr<CRecordCursor> CRelatedTable::Join(ComPtr<CRecordCursor> cursor) {
  if (!cursor) return nullptr;
  return TryOr(nullptr, [&] { return MakeRef<CRelatedCursor>(*this, std::move(cursor)); });
}

}  // namespace orvane
