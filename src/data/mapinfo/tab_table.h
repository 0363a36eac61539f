#pragma once

#include <string_view>
#include <vector>

#include "data/mapinfo/tab_header.h"
#include "data/mapinfo/tab_record.h"
#include "geometry/geometry.h"

namespace orvane {

/// A MapInfo table that is open in GDAL, with its features numbered from 0.
///
/// Opening reads every feature only where nothing else tells how they are numbered or of what type
/// they are. Tables share nothing inside GDAL once they are open, so reading takes no lock.
class CTabTable {
 public:
  /// Throws for what is no table, is damaged, or does not hold one type of shape.
  explicit CTabTable(std::string_view path);

  ShapeType shape_type() const { return shape_type_; }
  DRect extent() const { return extent_; }
  int record_count() const { return record_count_; }
  const CFieldList& GetFieldInfo() const { return fields_->info(); }

  /// A record without a feature for a row that was deleted. Throws for one that is damaged.
  ComPtr<CTabRecord> GetRecord(int index);

  /// No record may be asked for afterwards.
  void Close();
  bool IsClosed() const { return !dataset_; }

 private:
  DRect ReadExtent() const;
  int CountRows() const;

  /// `kNullShape` unless the table's headers tell.
  ShapeType DeclaredShapeType(std::string_view path) const;

  /// Finds the type that all features share, and the identifiers of a seamless table's.
  void SurveyFeatures();

  GdalFeature ReadFeature(GIntBig id) const;

  /// The fields of a seamless table's feature, whose texts are its own table's.
  const ComPtr<CTabFields>& SeamlessFields(GIntBig id);
  const ComPtr<CTabFields>& FieldsWithCharset(bool texts_in_utf8);

  TabHeader header_;
  GdalDataset dataset_;
  OGRLayerH layer_;
  OGRFeatureDefnH definition_;
  ComPtr<CTabFields> fields_;
  DRect extent_;
  int record_count_ = 0;
  ShapeType shape_type_ = kNullShape;

  /// Any other table's features are numbered from 1, row by row.
  std::vector<GIntBig> seamless_ids_;

  /// Whether GDAL hands out the texts of each table of a seamless table in UTF-8, and the fields
  /// of its features by that.
  std::vector<bool> seamless_charsets_;
  ComPtr<CTabFields> seamless_fields_[2];

  /// A cursor asks for the bounds, the shape and the values of one record in turn.
  ComPtr<CTabRecord> last_record_;
};

}  // namespace orvane
