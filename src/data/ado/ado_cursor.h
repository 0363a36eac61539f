#pragma once

#include <optional>

#include "data/ado/ado_source.h"

namespace orvane {

/// Walks a recordset by moving it. A row's feature identifier is its bookmark.
class CAdoCursor final : public CRecordCursor {
 public:
  /// Over the rows that meet the box, which those without a readable location do not; over all
  /// rows when there is none. Moves to the first.
  CAdoCursor(CAdoSource& source, std::optional<DRect> box) : source_(&source), box_(box) {
    MoveFirst();
  }

  bool MoveFirst() override { return Move(&_Recordset::MoveFirst) && SkipRowsOutsideBox(); }
  bool MoveNext() override {
    return source_->IsOnRow() && Move(&_Recordset::MoveNext) && SkipRowsOutsideBox();
  }

  /// To any row, also by a bookmark that a script has turned into another type.
  bool MoveTo(const VARIANT& feature_id) override;

  ComPtr<IGeometry> GetShape() override;
  ComPtr<CRecord> GetRecord() override;
  std::optional<DRect> GetRecordExtent() override;
  std::optional<Variant> GetFeatureID() override;
  int GetRecordCount() override;

 private:
  /// Whether that ends on a row.
  bool Move(HRESULT (_Recordset::*move)());
  bool SkipRowsOutsideBox();
  bool MeetsBox();

  ComPtr<CAdoSource> source_;
  std::optional<DRect> box_;
  ComPtr<IGeometry> shape_;           ///< The current row's, once it has been read.
  VARTYPE bookmark_type_ = VT_EMPTY;  ///< Once one has been seen.
};

}  // namespace orvane
