#pragma once

#include "map/layers/layer.h"

namespace orvane {

/// A layer over what a script hands to `AddLayer`: a file's path, database rows, or an object that
/// holds shapes. Throws when there can be none.
ComPtr<CLayer> OpenLayer(const VARIANT& source, ComPtr<CMapSite> site);

}  // namespace orvane
