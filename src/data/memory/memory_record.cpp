/*
 * Serves the label and tag of a scripted feature as text, number or variant, working each out from
 * the stored text when asked.
 */
#include "data/memory/memory_record.h"

#include "data/field_list.h"
#include "server/conversions.h"
#include "server/number_text.h"

namespace orvane {

const CFieldInfo& CMemoryRecord::Fields() {
  constexpr int kWidth = 50;
  // One list serves all records. Its order must match `kLabelField` and `kTagField`, which are
  // positions 0 and 1.
  static const CFieldList kFields({{"LABEL", mcChar, kWidth}, {"TAG", mcChar, kWidth}});
  return kFields;
}

bool CMemoryRecord::GetFieldAsString(int field, std::string& text) const {
  text = FieldText(field);
  return true;
}

std::optional<LONG> CMemoryRecord::GetFieldAsInteger(int field) const {
  return ParseInteger(FieldText(field));
}

std::optional<double> CMemoryRecord::GetFieldAsDouble(int field) const {
  return ParseNumber(FieldText(field));
}

std::optional<Variant> CMemoryRecord::GetFieldAsVariant(int field) const {
  return CStringToVariant(FieldText(field));
}

}  // namespace orvane
