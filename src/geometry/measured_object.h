#pragma once

#include "geometry/measurements.h"
#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "geometry/search_factories.h"

namespace orvane {

/// The members that `Points` and `Shape` have in common: those that only read the geometry.
template <const ClassInfo& kInfo, class Dual, class... Others>
class CMeasuredObject : public CServerObject<kInfo, Dual, Others...> {
 public:
  /// The geometry that the object has at present, and hands out for `IID_IGeometry`.
  virtual IGeometry& GetGeometry() = 0;

  HRESULT get_Extent(IRectangle** extent) final {
    return ReturnNew<CRectangle>(extent, GetGeometry().Extent());
  }

  HRESULT get_Area(double* area) final { return Return(area, GetShapeArea(GetGeometry())); }

  HRESULT get_Length(double* length) final {
    return Return(length, GetShapeLengthOrPerimeter(GetGeometry()));
  }

  HRESULT get_Centroid(IPoint** centroid) final {
    return ReturnMade(centroid, [&] {
      const std::optional<DPoint> point = GetShapeCentroid(GetGeometry());
      return point ? MakeRef<CPoint>(*point) : nullptr;
    });
  }

  HRESULT Contains(IDispatch* shape, VARIANT_BOOL* result) final {
    return Test(shape, mcInside, result);
  }

  HRESULT Intersects(IDispatch* shape, VARIANT_BOOL* result) final {
    return Test(shape, mcIntersect, result);
  }

 protected:
  HRESULT FindInterface(const IID& iid, void** object) override {
    if (iid == IID_IGeometry) return this->HandOut(&GetGeometry(), object);
    return CServerObject<kInfo, Dual, Others...>::FindInterface(iid, object);
  }

 private:
  /// Asks about another shape as a search with this one would.
  HRESULT Test(IDispatch* shape, SearchMethod method, VARIANT_BOOL* result) {
    if (!shape || !result) return E_POINTER;
    const auto query = TryOr(nullptr, [&] { return CreateGeometry(GetGeometry()); });
    if (!query) return E_OUTOFMEMORY;
    const auto other = Query<IGeometry>(shape);
    if (!other) return this->Error(kShapeRequired, E_INVALIDARG);
    return Return(result, query->Matches(*other, method));
  }
};

}  // namespace orvane
