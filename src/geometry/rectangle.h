/*
 * Keeps a rectangle for scripts and lends it out as a polygon through a nested view. The two are
 * linked unevenly: an extent set on the view changes the rectangle at once, while a change to the
 * rectangle reaches the view's ring only when the interface is next asked for.
 */
#pragma once

#include "geometry/geometry_base.h"
#include "platform/com/contained.h"
#include "server/server_object.h"
#include "typelib/rectangle.h"

namespace orvane {

class CRectangle final : public CServerObject<kRectangleClass, IRectangle> {
 public:
  explicit CRectangle(const DRect& rect = {}) : rect_(rect) {}

  HRESULT get_Top(double* top) override { return Return(top, rect_.top); }
  HRESULT put_Top(double top) override { return Assign(rect_.top, top); }
  HRESULT get_Left(double* left) override { return Return(left, rect_.left); }
  HRESULT put_Left(double left) override { return Assign(rect_.left, left); }
  HRESULT get_Bottom(double* bottom) override { return Return(bottom, rect_.bottom); }
  HRESULT put_Bottom(double bottom) override { return Assign(rect_.bottom, bottom); }
  HRESULT get_Right(double* right) override { return Return(right, rect_.right); }
  HRESULT put_Right(double right) override { return Assign(rect_.right, right); }
  HRESULT Scale(double factor) override;
  HRESULT get_Width(double* width) override { return Return(width, rect_.Width()); }
  HRESULT get_Height(double* height) override { return Return(height, rect_.Height()); }
  HRESULT get_Center(IPoint** center) override;
  HRESULT IsPointIn(IPoint* point, VARIANT_BOOL* result) override;
  HRESULT Inflate(double cx, double cy) override;
  // Deflating by 2 and 3 is inflating by -2 and -3, so both share one path.
  HRESULT Deflate(double cx, double cy) override { return Inflate(-cx, -cy); }
  HRESULT Union(IPoint* point) override;
  HRESULT Offset(double cx, double cy) override;
  HRESULT UnionRectangle(IRectangle* rectangle) override;

 private:
  /// The rectangle as a polygon. Setting its extent moves the rectangle too.
  class View : public CGeometryBase {
   public:
    explicit View(DRect& rect) : rect_(rect) {}
    void Refresh();
    void SetExtent(const DRect* extent) override;

   private:
    DRect& rect_;
    // Four corners take five points, because a ring is closed by its own data and measuring adds
    // no closing segment.
    std::array<DPoint, 5> ring_;
  };

  HRESULT FindInterface(const IID& iid, void** object) override;

  DRect rect_;
  // Holds a reference to rect_ of this same object, so neither can outlive the other.
  Contained<View> view_{*this, rect_};
};

DRect ReadRectangle(IRectangle& rectangle);

}  // namespace orvane
