/*
 * Answers requests for the values of one table row in the type that the caller wants. The text and
 * number getters go through `Read`, which settles what a missing field or a deleted row gives
 * before GDAL is called. The variant getter picks one of them by the field's declared type.
 */
#include "data/mapinfo/tab_record.h"

#include "platform/com/guard.h"
#include "server/conversions.h"

namespace orvane {
namespace {

template <class Number>
std::optional<Variant> ToVariant(std::optional<Number> number) {
  return number ? std::optional(Variant(*number)) : std::nullopt;
}

}  // namespace

template <class Value>
std::optional<Value> CTabRecord::Read(int field, Value (*convert)(OGRFeatureH, int)) const {
  if (!GetFieldInfo().HasField(field)) return std::nullopt;
  if (IsDeleted()) return Value{};
  return TryOr(std::nullopt, [&] {
    return CallGdal([&] { return std::optional(convert(feature_.get(), field)); });
  });
}

bool CTabRecord::GetFieldAsString(int field, std::string& text) const {
  // Handled before `Read`, which gives a deleted row a null pointer. The last line would report
  // that as a failure, whereas a deleted row has an empty text.
  if (IsDeleted() && GetFieldInfo().HasField(field)) {
    text.clear();
    return true;
  }
  const char* stored = Read(field, Gdal().OGR_F_GetFieldAsString).value_or(nullptr);
  if (stored) fields_->AssignText(text, field, stored);
  return stored != nullptr;
}

std::optional<LONG> CTabRecord::GetFieldAsInteger(int field) const {
  return Read(field, Gdal().OGR_F_GetFieldAsInteger);
}

std::optional<double> CTabRecord::GetFieldAsDouble(int field) const {
  return Read(field, Gdal().OGR_F_GetFieldAsDouble);
}

std::optional<Variant> CTabRecord::GetFieldAsVariant(int field) const {
  // A deleted row is Null here, while the number getters give 0 for it.
  if (IsDeleted() && GetFieldInfo().HasField(field)) return Variant::Null();
  const FieldType type = GetFieldInfo().GetFieldType(field);
  if (type == mcInteger) return ToVariant(GetFieldAsInteger(field));
  if (type == mcDouble) return ToVariant(GetFieldAsDouble(field));
  std::string text;
  if (!GetFieldAsString(field, text)) return std::nullopt;
  return CStringToVariant(text);
}

}  // namespace orvane
