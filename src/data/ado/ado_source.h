#pragma once

#include <optional>
#include <string_view>

#include "data/ado/ado_point_geometry.h"
#include "data/ado/ado_record.h"
#include "data/data_source.h"
#include "geometry/shape_record.h"

namespace orvane {

/// The rows of a script's ADO recordset, as the features of a layer or as a table to join to one.
/// Nothing is copied: the cursors move the recordset itself, and it stays where they leave it.
class CAdoSource final : public CDataSourceBase {
 public:
  /// The fields that hold a row's location: two coordinates, or a shape's bytes, or none.
  struct Location {
    std::optional<int> x, y, shape;
  };

  CAdoSource(_Recordset& recordset, const Location& location)
      : recordset_(&recordset), fields_(recordset), location_(location) {}

  SourceKind GetSourceKind() const override { return SourceKind::kAdoRecordset; }

  /// That of the first shape on which the recordset stands when asked; until then, points.
  ShapeType GetShapeType() const override;
  DRect GetExtent() const override { return {}; }
  const CFieldInfo& GetFieldInfo() const override { return fields_; }
  ComPtr<CRecordCursor> SearchExtent(const DRect& box) override;

  /// Finds nothing in a recordset without bookmarks.
  ComPtr<CRecordCursor> SearchShape(const CSearchShape* shape, SearchMethod method,
                                    CExpression* filter) override;
  ComPtr<CRecordCursor> SearchAll() override;

  /// Closes the recordset, and its connection too.
  void Close() override;

  /// Null once the source is closed.
  _Recordset* recordset() const { return recordset_.get(); }
  bool Supports(CursorOptionEnum option) const;
  bool IsOnRow() const;

  // These read the current row. What they handed out before is used again unless it is still held.
  ComPtr<IGeometry> ReadShape();
  ComPtr<CRecord> ReadRecord(Variant feature_id);

  /// Whether the recordset has named an index to `Seek` by.
  bool AdoHasIndex() const;

  /// Asks the recordset to make `Find` fast on a field, which it may not be able to.
  void AdoOptimizeField(int field);

  /// Moves to the first row that has the key in `field`, or without one, in the recordset's index.
  /// Null when there is no such row, or the search fails.
  ComPtr<CRecord> AdoFindRelated(const Variant& key, std::optional<int> field);

 private:
  ComPtr<IGeometry> ReadPoint();
  ComPtr<IGeometry> ReadShapeData();
  bool Find(const Variant& key, int field);

  ComPtr<_Recordset> recordset_;
  CAdoFieldInfo fields_;
  Location location_;
  mutable ShapeType shape_type_ = kNullShape;
  ComPtr<CAdoPointGeometry> point_;
  ComPtr<CShapeRecord> shape_;
  ComPtr<CAdoRecord> record_;
};

/// Points when the recordset has both coordinate fields, else the shapes in its field "SHP_DATA".
/// Null when it has neither.
ComPtr<CAdoSource> CreateAdoLayerSource(_Recordset& recordset, std::string_view x_field,
                                        std::string_view y_field);

/// Rows without a location, to be joined to a layer. Null for an object that is no recordset.
ComPtr<CAdoSource> CreateAdoRelateSource(IUnknown& object);

}  // namespace orvane
