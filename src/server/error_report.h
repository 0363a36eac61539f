/*
 * Gathers fixed error descriptions as views of UTF-16 literals, the type that ReportError takes,
 * so that passing one allocates nothing and none dangles while the library is loaded.
 */
#pragma once

#include <string_view>

#include "platform/com/type_library.h"

namespace orvane {

inline constexpr std::u16string_view kInvalidLayerNumber = u"Invalid layer number.";
inline constexpr std::u16string_view kInvalidLayerName = u"Invalid layer name.";
inline constexpr std::u16string_view kInvalidSearchMethod = u"Invalid search method.";
// Says more than kInvalidSearchMethod, whose words it begins with: the method exists but does not
// suit the layer.
inline constexpr std::u16string_view kPointInPolygonNeedsPolygons =
    u"Invalid search method. mcPointInPolygon is supported for polygonal layers only.";
inline constexpr std::u16string_view kAfterLastRecord =
    u"The current record position is after the last record.";
inline constexpr std::u16string_view kNoRecords = u"Recordset doesn't contain records.";
inline constexpr std::u16string_view kShapeRequired = u"Shape required.";
// This text and kNetworkNotLoaded have no full stop, unlike the others, so an exact comparison
// must leave it out.
inline constexpr std::u16string_view kInvalidExpression = u"Invalid expression syntax";
inline constexpr std::u16string_view kNotForRasterLayers =
    u"This property or method can't be used with raster layers.";
inline constexpr std::u16string_view kNetworkNotLoaded = u"Network was not loaded";

/// Sets the thread's error information, with the class's versioned ProgID as its source, and
/// returns `result`.
HRESULT ReportError(const ClassInfo& source, std::u16string_view description, HRESULT result);

}  // namespace orvane
