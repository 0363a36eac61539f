#pragma once

#include "typelib/route.h"

namespace orvane {

/// A network file and its map of roads, loaded once for any number of routes.
struct INetwork : IDispatch {
  static constexpr std::u16string_view kName = u"INetwork";
  static constexpr IID kIid = Guid("{A54E3C9B-A0A8-4B1E-846E-78F3D54CC8E7}");

  virtual HRESULT Open(BSTR shape_file, BSTR network_file, VARIANT_BOOL* result) = 0;
  virtual HRESULT Dispose() = 0;
  virtual HRESULT CreateRoute(IRoute** route) = 0;
};

template <>
inline constexpr auto kMembers<INetwork> = std::array{
    Method<&INetwork::Open>(1, u"Open").Defaults(kOptional),
    Method<&INetwork::Dispose>(2, u"Dispose"),
    Method<&INetwork::CreateRoute>(3, u"CreateRoute"),
};

inline constexpr CLSID CLSID_Network = Guid("{4FFBE78A-5C21-4748-B443-945E0AF51B3C}");
inline constexpr ClassInfo kNetworkClass{"Network", "Network Class", CLSID_Network,
                                         &type_info_of<INetwork>};

}  // namespace orvane
