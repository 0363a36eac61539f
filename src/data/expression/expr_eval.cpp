#include "data/expression/expr_eval.h"

#include "data/expression/like_match.h"
#include "platform/system/debug_output.h"
#include "server/conversions.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

/// Null for what is not one of our records. A foreign object may have no C++ type to ask about, so
/// the cast is tried only on one that refuses `IUnknown` the way our internal objects do.
CRecord* AsRecord(IUnknown& object) {
  ComPtr<IUnknown> identity;
  const bool is_internal = object.QueryInterface(IUnknown::kIid, identity.ReceiveVoid()) == E_ABORT;
  return is_internal ? dynamic_cast<CRecord*>(&object) : nullptr;
}

}  // namespace

HRESULT CExprEval::get_Fld(LONG index, VARIANT* value) {
  if (!value || !record_) return E_POINTER;
  if (index != kFeatureIdField && !record_->GetFieldInfo().HasField(index)) return E_INVALIDARG;
  return Guard(E_OUTOFMEMORY, [&] { Require(record_->GetFieldOrFeatureId(index))->MoveTo(value); });
}

HRESULT CExprEval::SetAttr(IUnknown* record) {
  CRecord* own = record ? AsRecord(*record) : nullptr;
  if (record && !own) return E_INVALIDARG;
  SetRecord(own);
  return S_OK;
}

HRESULT CExprEval::Trace(BSTR text) {
  return Guard(S_OK, [&] { OutputDebugString(BSTRToCString(text) + '\n'); });
}

HRESULT CExprEval::Like(BSTR text, BSTR pattern, VARIANT_BOOL* result) {
  if (!text || !pattern) return Return(result, false);
  const std::optional<bool> fits = LikeMatch(BstrView(text), BstrView(pattern));
  return fits ? Return(result, *fits) : E_INVALIDARG;
}

}  // namespace orvane
