#pragma once

#include "platform/script/active_script.h"

namespace orvane {

/// A site's answers to the calls that tell it nothing it needs: no locale and no document version
/// of its own, and no heed of the engine's states. A site built on it says only how it offers its
/// named items and what it makes of an error. `Object` is the COM object that implements
/// `IActiveScriptSite`.
template <class Object>
class QuietScriptSite : public Object {
 public:
  HRESULT GetLCID(LCID*) override { return E_NOTIMPL; }
  HRESULT GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  HRESULT OnStateChange(SCRIPTSTATE) override { return S_OK; }
  HRESULT OnEnterScript() override { return S_OK; }
  HRESULT OnLeaveScript() override { return S_OK; }
};

}  // namespace orvane
