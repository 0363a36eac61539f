/*
 * Holds what an expression works on while it is evaluated: the current record, whose fields are
 * read through `get_Fld`, and a result that `put_Result` stores and `ExchangeResult` collects.
 * Without a record, `get_Fld` fails with `E_POINTER`.
 */
#pragma once

#include <utility>

#include "data/record.h"
#include "server/server_object.h"
#include "typelib/expr_eval.h"

namespace orvane {

class CExprEval final : public CServerObject<kExprEvalClass, IExprEval> {
 public:
  /// Null outside an evaluation.
  void SetRecord(CRecord* record) { record_ = record; }

  /// Gives the result, and puts another value in its place.
  Variant ExchangeResult(Variant next) { return std::exchange(result_, std::move(next)); }

  HRESULT get_Fld(LONG index, VARIANT* value) override;
  HRESULT get_Result(VARIANT* result) override { return Return(result, result_); }
  // The copy leaves the caller's value with the caller.
  HRESULT put_Result(VARIANT result) override { return Assign(result_, Variant::CopyOf(result)); }
  HRESULT SetAttr(IUnknown* record) override;
  HRESULT Trace(BSTR text) override;
  HRESULT Like(BSTR text, BSTR pattern, VARIANT_BOOL* result) override;

 private:
  ComPtr<CRecord> record_;
  Variant result_;
};

}  // namespace orvane
