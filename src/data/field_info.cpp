/*
 * Finds fields by name, and takes and compares lists of their names, through the `CFieldInfo`
 * interface alone. Finding ignores case but comparing does not, so a field renamed from "Name" to
 * "NAME" is still found, yet no longer matches a list taken before.
 */
#include "data/field_info.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {

std::optional<int> FindFieldIndex(const CFieldInfo& fields, std::string_view name) {
  const int count = fields.GetFieldCount();
  std::string candidate;
  for (int field = 0; field < count && fields.GetFieldName(field, candidate); ++field) {
    if (AnsiEqualsIgnoringCase(candidate, name)) return field;
  }
  return std::nullopt;
}

bool HasFieldNames(const CFieldInfo& fields, const std::vector<std::string>& names) {
  if (fields.GetFieldCount() != static_cast<int>(names.size())) return false;
  std::string name;
  for (int field = 0; field < fields.GetFieldCount(); ++field) {
    if (!fields.GetFieldName(field, name) || name != names[field]) return false;
  }
  return true;
}

std::vector<std::string> GetFieldNames(const CFieldInfo& fields) {
  std::vector<std::string> names(fields.GetFieldCount());
  for (int field = 0; field < fields.GetFieldCount(); ++field) {
    if (!fields.GetFieldName(field, names[field])) names.resize(field);
  }
  return names;
}

std::optional<int> FindFieldOrFeatureId(const CFieldInfo& fields, std::string_view name) {
  const std::optional<int> field = FindFieldIndex(fields, name);
  // A real field goes first: if field 2 is called "FeatureId", the result is 2 and not 999999.
  return !field && EqualsIgnoringCase(name, "FEATUREID") ? kFeatureIdField : field;
}

}  // namespace orvane
