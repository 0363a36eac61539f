/*
 * Gathers the parts of a joined record and sends each read of a field to the part that holds it.
 * Join puts the base's record at 0 and then one entry to a relate, in the table's order, which is
 * the numbering that Origin::part uses. Readers tell apart a field that is not there, a relate
 * without a row, and a part that answers for itself.
 */
#include "data/join/related_record.h"

namespace orvane {

void CRelatedRecord::Join(ComPtr<CRecord> base) {
  ReleaseParts();
  parts_.push_back(std::move(base));
  for (const CRelatedTable::Relate& relate : table_->relates()) {
    // Reads from the parts gathered so far, so a key may come from an earlier relate. If that one
    // has no row, the key is Null and is still looked up.
    const std::optional<Variant> key = GetFieldAsVariant(relate.from_field);
    // The null entry keeps later relates at their numbers.
    parts_.push_back(key ? relate.source->AdoFindRelated(*key, relate.to_field) : nullptr);
  }
}

std::optional<CRelatedTable::Origin> CRelatedRecord::OriginOf(int field) const {
  const auto origin = table_->OriginOf(field);
  // With a base and one relate there are 2 parts. If a second relate is added now, its fields have
  // part 2 and count as missing until the next Join.
  return origin && origin->part < parts_.size() ? origin : std::nullopt;
}

template <class Value>
std::optional<Value> CRelatedRecord::Read(std::optional<Value> (CRecord::*get)(int) const,
                                          int field, Value unmatched) const {
  const auto origin = OriginOf(field);
  if (!origin) return std::nullopt;
  if (const CRecord* part = parts_[origin->part].get()) return (part->*get)(origin->field);
  return unmatched;
}

bool CRelatedRecord::GetFieldAsString(int field, std::string& text) const {
  const auto origin = OriginOf(field);
  if (!origin) return false;
  if (const auto& part = parts_[origin->part]) return part->GetFieldAsString(origin->field, text);
  text.clear();
  return true;
}

const CodePageMark* CRelatedRecord::GetTextMark(int field) const {
  const auto origin = OriginOf(field);
  const CRecord* part = origin ? parts_[origin->part].get() : nullptr;
  return part ? part->GetTextMark(origin->field) : nullptr;
}

std::optional<LONG> CRelatedRecord::GetFieldAsInteger(int field) const {
  return Read(&CRecord::GetFieldAsInteger, field, 0);
}

std::optional<double> CRelatedRecord::GetFieldAsDouble(int field) const {
  return Read(&CRecord::GetFieldAsDouble, field, 0.0);
}

std::optional<Variant> CRelatedRecord::GetFieldAsVariant(int field) const {
  return Read(&CRecord::GetFieldAsVariant, field, Variant::Null());
}

}  // namespace orvane
