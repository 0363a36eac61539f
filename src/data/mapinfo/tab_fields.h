#pragma once

#include <string>
#include <string_view>

#include "data/field_list.h"
#include "data/mapinfo/gdal_library.h"
#include "server/ref_counted.h"

namespace orvane {

/// The fields of a MapInfo table, shared with its records, which may outlive it.
class CTabFields final : public CRefCounted<> {
 public:
  CTabFields(OGRFeatureDefnH definition, bool texts_in_utf8);

  const CFieldInfo& info() const { return fields_; }

  /// Brings a text that GDAL has read from the table into the code page.
  void AssignText(std::string& text, std::string_view from_gdal) const;

 private:
  FieldDescription Describe(OGRFieldDefnH field) const;

  CFieldList fields_;
  bool texts_in_utf8_;
};

}  // namespace orvane
