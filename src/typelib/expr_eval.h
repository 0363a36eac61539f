/*
 * Declares the object that links an expression to the record it is evaluated for. SetAttr takes
 * the record, the expression reads fields through Fld and stores its answer in Result, and the
 * getter of Result hands that back.
 */
#pragma once

#include "platform/com/type_library.h"

namespace orvane {

/// What an expression sees as "f": the fields of the current record and a place for its result.
struct IExprEval : IDispatch {
  static constexpr std::u16string_view kName = u"IExprEval";
  static constexpr IID kIid = Guid("{5EA6C340-A43B-11D4-A1D3-B569E588B645}");

  virtual HRESULT get_Fld(LONG index, VARIANT* value) = 0;
  virtual HRESULT get_Result(VARIANT* result) = 0;
  virtual HRESULT put_Result(VARIANT result) = 0;
  // A bare IUnknown offers no fields, so an implementation has to query the record for a richer
  // interface.
  virtual HRESULT SetAttr(IUnknown* record) = 0;
  virtual HRESULT Trace(BSTR text) = 0;
  virtual HRESULT Like(BSTR text, BSTR pattern, VARIANT_BOOL* result) = 0;
};

// As the default member, Fld lets an expression write f(3) for f.Fld(3).
template <>
inline constexpr auto kMembers<IExprEval> = std::array{
    Property<&IExprEval::get_Fld>(DISPID_VALUE, u"Fld"),
    Property<&IExprEval::get_Result, &IExprEval::put_Result>(1, u"Result"),
    Method<&IExprEval::SetAttr>(2, u"SetAttr"),
    Method<&IExprEval::Trace>(3, u"Trace"),
    Method<&IExprEval::Like>(4, u"Like"),
};

inline constexpr CLSID CLSID_ExprEval = Guid("{5EA6C341-A43B-11D4-A1D3-B569E588B645}");
// The hidden flag asks type browsers not to show the class. "Apartment" ties an object to the
// apartment that created it, so other threads need a marshaled pointer.
inline constexpr ClassInfo kExprEvalClass{.name = "ExprEval",
                                          .description = "ExprEval Class",
                                          .clsid = CLSID_ExprEval,
                                          .dual = &type_info_of<IExprEval>,
                                          .flags = TYPEFLAG_FHIDDEN,
                                          .threading_model = "Apartment"};

}  // namespace orvane
