#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "typelib/enumerations.h"

namespace orvane {

/// The type of a field that no rule maps, and of one that does not exist.
inline constexpr FieldType kNoFieldType{0};

/// The descriptions of the fields of a source or of a record, numbered from 0. For a field that
/// does not exist they answer false or 0.
class CFieldInfo {
 public:
  virtual int GetFieldCount() const = 0;
  virtual bool GetFieldName(int field, std::string& name) const = 0;

  /// In characters.
  virtual int GetFieldWidth(int field) const = 0;
  virtual int GetFieldDecimals(int field) const = 0;
  virtual FieldType GetFieldType(int field) const = 0;

  bool HasField(int field) const { return field >= 0 && field < GetFieldCount(); }

 protected:
  ~CFieldInfo() = default;
};

/// Whether the fields have these names, in this order: those that an expression compiled against
/// them reads by their places.
bool HasFieldNames(const CFieldInfo& fields, const std::vector<std::string>& names);

/// The names of the fields, in their order; up to the first that cannot be read.
std::vector<std::string> GetFieldNames(const CFieldInfo& fields);

/// The first field of that name, in any case. The search ends at a name that cannot be read.
std::optional<int> FindFieldIndex(const CFieldInfo& fields, std::string_view name);

/// The field in which a row of a database holds its shape, as the bytes of a shapefile record.
inline constexpr std::string_view kShapeDataField = "SHP_DATA";

/// The number under which expressions and renderers read a record's feature identifier.
inline constexpr int kFeatureIdField = 999999;

/// As `FindFieldIndex`, but "FEATUREID" gives `kFeatureIdField` unless a field has that name.
std::optional<int> FindFieldOrFeatureId(const CFieldInfo& fields, std::string_view name);

}  // namespace orvane
