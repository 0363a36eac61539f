/*
 * Gives one fixed answer, whatever interface, object or context is asked about.
 */
#include "platform/com/marshal.h"

#include "platform/com/com_object.h"
#include "platform/com/results.h"

namespace orvane {
namespace {

class FreeThreadedMarshaler final : public ComObject<IMarshal> {
 public:
  HRESULT GetUnmarshalClass(const IID&, void*, DWORD, void*, DWORD, CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_InProcFreeMarshaler;
    return S_OK;
  }
};

}  // namespace

HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler) {
  // The outer object must hold the inner one's own `IUnknown`; a delegating one would count
  // references on the outer itself.
  return ReturnMade(marshaler,
                    [&] { return MakeAggregated<FreeThreadedMarshaler>(outer).own_unknown; });
}

}  // namespace orvane
