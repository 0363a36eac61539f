/*
 * Describes a few file and string helpers as a COM automation interface, with the table and class
 * entry that late-bound clients reach them by.
 */
#pragma once

#include "platform/com/type_library.h"

namespace orvane {

/// Services that a web page needs around its map.
struct ITools : IDispatch {
  static constexpr std::u16string_view kName = u"ITools";
  static constexpr IID kIid = Guid("{8C72D0C2-5797-11D4-A1CF-FFA08B45010A}");

  virtual HRESULT WriteFile(BSTR filename, VARIANT_BOOL* result) = 0;
  virtual HRESULT BuildIndex(BSTR filename, LONG depth, VARIANT_BOOL* result) = 0;
  virtual HRESULT GetUniqueString(BSTR* result) = 0;
  virtual HRESULT RemoveTempFiles(BSTR folder, LONG minutes, BSTR* error_text) = 0;
};

// BuildIndex declares 8 as the default of its depth, so a script may pass the file name alone. A
// C++ caller through the vtable gets no such default and has to pass the depth.
template <>
inline constexpr auto kMembers<ITools> = std::array{
    Method<&ITools::WriteFile>(1, u"WriteFile"),
    Method<&ITools::BuildIndex>(2, u"BuildIndex").Defaults(8),
    Method<&ITools::GetUniqueString>(3, u"GetUniqueString"),
    Method<&ITools::RemoveTempFiles>(4, u"RemoveTempFiles"),
};

inline constexpr CLSID CLSID_Tools = Guid("{8C72D0C3-5797-11D4-A1CF-FFA08B45010A}");
inline constexpr ClassInfo kToolsClass{"Tools", "Tools Object", CLSID_Tools, &type_info_of<ITools>};

}  // namespace orvane
