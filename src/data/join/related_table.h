#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/ado/ado_source.h"
#include "data/field_list.h"

namespace orvane {

/// A layer's source with ADO recordsets joined to it. Each record gains, from each recordset, the
/// fields of the first row whose key equals a field of the record.
///
/// Rows are looked up as records are read, never ahead. The recordset is asked to index its key, so
/// a look-up takes the same time however many rows there are.
class CRelatedTable final : public CDataSourceBase {
 public:
  struct Relate {
    int from_field;               ///< Among the joined fields, so perhaps an earlier relate's.
    std::optional<int> to_field;  ///< Nothing when the recordset's index is used instead.
    ComPtr<CAdoSource> source;
  };

  /// Where a joined field comes from.
  struct Origin {
    std::size_t part;  ///< 0 for the base, then one to a relate.
    int field;
  };

  explicit CRelatedTable(ComPtr<CDataSourceBase> base);

  /// Adds the recordset's fields, but for its key and for those whose names are taken. False, with
  /// nothing changed, when either field is missing or the table already reads that recordset.
  bool AddRelate(std::string_view from_field, std::string_view to_field, CAdoSource& related);

  /// Closes the recordsets and their connections.
  void RemoveRelates();

  const ComPtr<CDataSourceBase>& GetBaseSource() const { return base_; }
  std::span<const Relate> relates() const { return relates_; }
  std::optional<Origin> OriginOf(int field) const;

  SourceKind GetSourceKind() const override { return base_->GetSourceKind(); }
  ShapeType GetShapeType() const override { return base_->GetShapeType(); }
  DRect GetExtent() const override { return base_->GetExtent(); }
  const CFieldInfo& GetFieldInfo() const override { return fields_; }
  ComPtr<CRecordCursor> SearchExtent(const DRect& box) override;

  /// The filter is given joined records.
  ComPtr<CRecordCursor> SearchShape(const CSearchShape* shape, SearchMethod method,
                                    CExpression* filter) override;
  ComPtr<CRecordCursor> SearchAll() override;
  void Close() override;
  void HoldFiles() override { base_->HoldFiles(); }
  void ReleaseFiles() override { base_->ReleaseFiles(); }
  void SetCoordSystem(CCoordSystemData* system) override { base_->SetCoordSystem(system); }
  CCoordSystemData* GetCoordSystem() const override { return base_->GetCoordSystem(); }

 private:
  bool Reads(const CAdoSource& source) const;

  /// Those of the part that was added last.
  void AddFields(const CFieldInfo& fields, std::optional<int> skipped);
  ComPtr<CRecordCursor> Join(ComPtr<CRecordCursor> cursor);

  ComPtr<CDataSourceBase> base_;
  std::vector<Relate> relates_;
  CFieldList fields_;
  std::vector<Origin> origins_;  ///< One to a field.
};

}  // namespace orvane
