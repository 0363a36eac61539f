#pragma once

#include <vector>

#include "data/join/related_table.h"

namespace orvane {

/// A record of a joined table: the base's, and one row of each relate. The fields of a relate that
/// has no row for it are Null, an empty text, or 0.
///
/// The rows are read from the recordsets themselves, so they hold until the next record is joined.
class CRelatedRecord final : public CRecord {
 public:
  explicit CRelatedRecord(CRelatedTable& table) : table_(&table) {}

  /// Looks up the rows that belong to a record of the base.
  void Join(ComPtr<CRecord> base);
  void ReleaseParts() { parts_.clear(); }

  const CFieldInfo& GetFieldInfo() const override { return table_->GetFieldInfo(); }
  bool GetFieldAsString(int field, std::string& text) const override;
  std::optional<LONG> GetFieldAsInteger(int field) const override;
  std::optional<double> GetFieldAsDouble(int field) const override;
  std::optional<Variant> GetFieldAsVariant(int field) const override;
  std::optional<Variant> GetFeatureID() const override { return parts_.front()->GetFeatureID(); }
  bool IsDeleted() const override { return parts_.front()->IsDeleted(); }
  const CodePageMark* GetTextMark(int field) const override;

 private:
  /// Nothing for a field that the table did not have when the record was joined.
  std::optional<CRelatedTable::Origin> OriginOf(int field) const;

  template <class Value>
  std::optional<Value> Read(std::optional<Value> (CRecord::*get)(int) const, int field,
                            Value unmatched) const;

  ComPtr<CRelatedTable> table_;
  std::vector<ComPtr<CRecord>> parts_;  ///< Null for a relate without a row.
};

}  // namespace orvane
