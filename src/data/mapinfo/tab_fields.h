#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/field_list.h"
#include "data/mapinfo/gdal_library.h"
#include "server/ref_counted.h"

namespace orvane {

/// The fields of a MapInfo table, shared with its records, which may outlive it.
class CTabFields final : public CRefCounted<> {
 public:
  /// `texts_in_utf8` tells, field by field, whether GDAL hands out its name and texts in UTF-8.
  CTabFields(OGRFeatureDefnH definition, std::vector<bool> texts_in_utf8);

  const CFieldList& info() const { return fields_; }

  /// Brings a text that GDAL has read from a field into the code page.
  void AssignText(std::string& text, int field, std::string_view from_gdal) const;

 private:
  FieldDescription Describe(OGRFieldDefnH definition, int field) const;

  CFieldList fields_;
  std::vector<bool> texts_in_utf8_;
};

}  // namespace orvane
