#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "routing/road_graph.h"
#include "server/server_object.h"
#include "typelib/network.h"

namespace orvane {

/// Any number of threads may call one network. Its routes outlive it.
class CNetwork final : public CServerObject<kNetworkClass, INetwork, CSupportErrorInfo<INetwork>> {
 public:
  HRESULT Open(BSTR shape_file, BSTR network_file, VARIANT_BOOL* result) override;
  HRESULT Dispose() override;
  HRESULT CreateRoute(IRoute** route) override;

 private:
  std::mutex mutex_;
  std::string map_file_;
  std::shared_ptr<const CRoadGraph> graph_;  ///< Null unless a network is loaded.
};

}  // namespace orvane
