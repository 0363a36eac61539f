/*
 * Loads a map's road graph under a mutex and hands it to the routes made from it. The graph is
 * constant and shared, so Dispose or another Open gives up only this object's hold on it.
 */
#include "routing/network.h"

#include "routing/route.h"
#include "server/conversions.h"
#include "server/file.h"
#include "server/lock_guard.h"
#include "server/paths.h"

namespace orvane {

HRESULT CNetwork::Open(BSTR shape_file, BSTR network_file, VARIANT_BOOL* result) {
  const CLockGuard lock(mutex_);
  return ReturnSuccess(result, [&] {
    // Cleared first, so that a failure below leaves no network loaded, not the former graph beside
    // a new map path.
    graph_ = nullptr;
    map_file_ = BSTRToCString(shape_file);
    const CRoadMap must_open(map_file_);
    const std::string path = SysStringLen(network_file) > 0 ? BSTRToCString(network_file)
                                                            : CompanionPath(map_file_, ".RTN");
    graph_ = std::make_shared<const CRoadGraph>(DecodeNetworkFile(CFile::Open(path).ReadAll()));
    return true;
  });
}

HRESULT CNetwork::Dispose() {
  const CLockGuard lock(mutex_);
  return Assign(graph_, nullptr);
}

HRESULT CNetwork::CreateRoute(IRoute** route) {
  if (!route) return E_POINTER;
  *route = nullptr;
  const CLockGuard lock(mutex_);
  if (!graph_) return Error(kNetworkNotLoaded, E_FAIL);
  return ReturnMade(route, [&] { return MakeRef<CRoute>(MakeRef<CRouteData>(map_file_, graph_)); });
}

}  // namespace orvane
