/*
 * Declares the interface of an in-memory layer, its member table and its class record. Shapes go
 * in one at a time through AddShape, and the interface has no call to remove or fetch a single
 * one: Clear is the only way back.
 */
#pragma once

#include "platform/com/type_library.h"
#include "typelib/enumerations.h"

namespace orvane {

/// A layer that a script builds in memory from its own geometry objects, which are not copied.
struct IDynamicLayer : IDispatch {
  static constexpr std::u16string_view kName = u"IDynamicLayer";
  static constexpr IID kIid = Guid("{8D0AD201-BECA-48E5-97B6-CFF2BDC5C707}");

  // The tag is a VARIANT, so it can carry a number, a string or an object; index is the output.
  virtual HRESULT AddShape(IDispatch* shape, BSTR label, VARIANT tag, LONG* index) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT get_LayerType(LayerType* type) = 0;
  virtual HRESULT put_LayerType(LayerType type) = 0;
  virtual HRESULT Export(BSTR filename, VARIANT_BOOL* result) = 0;
};

// The two defaults belong to label and tag, the last inputs of AddShape, so a script may pass the
// shape alone.
template <>
inline constexpr auto kMembers<IDynamicLayer> = std::array{
    Method<&IDynamicLayer::AddShape>(1, u"AddShape").Defaults(kOptional, kOptional),
    Property<&IDynamicLayer::get_Count>(2, u"Count"),
    Method<&IDynamicLayer::Clear>(3, u"Clear"),
    Property<&IDynamicLayer::get_LayerType, &IDynamicLayer::put_LayerType>(4, u"LayerType"),
    Method<&IDynamicLayer::Export>(5, u"Export"),
};

inline constexpr CLSID CLSID_DynamicLayer = Guid("{EE95D440-1AE7-428E-8EB2-4F3244BA56D6}");
inline constexpr ClassInfo kDynamicLayerClass{"DynamicLayer", "DynamicLayer Class",
                                              CLSID_DynamicLayer, &type_info_of<IDynamicLayer>};

}  // namespace orvane
