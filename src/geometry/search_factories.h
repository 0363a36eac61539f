#pragma once

#include "geometry/search_shape.h"
#include "platform/com/dispatch.h"

namespace orvane {

/// A search shape of a copy of the geometry; null unless that `IsSearchable`.
ComPtr<CSearchShape> CreateGeometry(const IGeometry& geometry);

// These two take a script's object. They answer `E_INVALIDARG` for one that is no shape.

/// `CreateGeometry` of the object. A shape that cannot be searched with gives null and `S_OK`.
HRESULT CreateSearchGeometry(IDispatch* object, CSearchShape** shape);

/// The point of a point-in-polygon search: a `Point`, the top left corner of a `Rectangle` or the
/// first point of a shape. `E_INVALIDARG` also for a shape without points.
HRESULT CreateSearchPoint(IDispatch* object, CSearchShape** shape);

}  // namespace orvane
