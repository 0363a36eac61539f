#pragma once

#include "data/data_source.h"
#include "server/server_object.h"

namespace orvane {

/// The base of a public class that can be added to a map as a layer. It owns a `Source`, which it
/// hands out for `IID_ILayerSource` and which may outlive it.
template <class Source, const ClassInfo& kInfo, class Dual>
class CLayerSourceObject : public CServerObject<kInfo, Dual> {
 protected:
  Source& source() const { return *source_; }

 private:
  HRESULT FindInterface(const IID& iid, void** object) final {
    if (iid != IID_ILayerSource) return CServerObject<kInfo, Dual>::FindInterface(iid, object);
    return this->template HandOut<CDataSourceBase>(source_.get(), object);
  }

  ComPtr<Source> source_ = MakeRef<Source>();
};

}  // namespace orvane
