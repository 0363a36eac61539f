/*
 * Translates GDAL's field definitions into the program's field list, and names and texts from
 * UTF-8 into the ANSI code page where a field's flag asks for it. The constructor settles the
 * flags first, because describing a field already converts its name with them.
 */
#include "data/mapinfo/tab_fields.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

constexpr int kDefaultIntegerWidth = 11;
constexpr int kDefaultRealWidth = 16;
constexpr int kDefaultRealDecimals = 6;

FieldType ToFieldType(OGRFieldType type) {
  switch (type) {
    case OFTInteger:
      return mcInteger;
    case OFTReal:
      return mcDouble;
    case OFTString:
      return mcChar;
    default:
      // Such a field still gets its place in the list, so that indexes agree with GDAL's.
      return kNoFieldType;
  }
}

}  // namespace

CTabFields::CTabFields(OGRFeatureDefnH definition, std::vector<bool> texts_in_utf8)
    : texts_in_utf8_(std::move(texts_in_utf8)) {
  // Leaves one flag to a field, as AssignText indexes them unchecked. Fields beyond the given
  // flags get false, so their texts are taken as they come.
  texts_in_utf8_.resize(Gdal().OGR_FD_GetFieldCount(definition));
  for (int field = 0; field < Gdal().OGR_FD_GetFieldCount(definition); ++field) {
    fields_.Add(Describe(definition, field));
  }
}

void CTabFields::AssignText(std::string& text, int field, std::string_view from_gdal) const {
  text = from_gdal;
  // ASCII reads the same in both encodings, so most plain texts skip the conversion.
  if (texts_in_utf8_[field] && !IsAscii(text)) text = Utf8ToAnsi(text);
}

FieldDescription CTabFields::Describe(OGRFeatureDefnH definition, int index) const {
  const OGRFieldDefnH field = Gdal().OGR_FD_GetFieldDefn(definition, index);
  FieldDescription description{.type = ToFieldType(Gdal().OGR_Fld_GetType(field)),
                               .width = Gdal().OGR_Fld_GetWidth(field),
                               .decimals = Gdal().OGR_Fld_GetPrecision(field)};
  AssignText(description.name, index, Gdal().OGR_Fld_GetNameRef(field));
  // GDAL gives width 0 for a field without a set width. An integer then gets 11, and a real gets
  // 16 with 6 decimals in place of its precision; other types keep 0.
  if (description.width != 0) return description;
  if (description.type == mcInteger) description.width = kDefaultIntegerWidth;
  if (description.type == mcDouble) {
    description.width = kDefaultRealWidth;
    description.decimals = kDefaultRealDecimals;
  }
  return description;
}

}  // namespace orvane
