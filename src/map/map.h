/*
 * Declares the map that scripts work with. Its Draw methods for scripts only queue; SaveImage,
 * get_Image and DrawIntoDC then paint layers, drawings and callouts through the private Draw,
 * which empties the queue. The view decides which part of the layers appears, and each added layer
 * gets the shared site, through which it can ask for a full zoom.
 */
#pragma once

#include "image/map_image.h"
#include "map/callouts/callouts.h"
#include "map/drawings/drawing_list.h"
#include "map/layers/layer.h"
#include "map/view/image_source.h"
#include "map/view/map_view.h"
#include "typelib/map.h"

namespace orvane {

/// Its members are defined by theme: the layers and settings in map.cpp, the view in
/// map_navigation.cpp, and the drawings and images in map_drawing.cpp.
class CMap final : public CServerObject<kMapClass, ICMap, IImageSource> {
 public:
  // The callback in the site captures this, and a script may keep a layer, and with it the site,
  // after the map is gone. Unbinding turns later calls into nothing.
  ~CMap() override { site_->Unbind(); }

  /// Draws into another's canvas, with its own pixel (0, 0) at (x, y), and nothing beyond its size.
  /// A failure leaves what was drawn until then.
  void DrawIntoDC(const CDrawTarget& target, LONG x, LONG y, bool fill);
  void DrawTo(const CDrawTarget& target, LONG x, LONG y) override {
    DrawIntoDC(target, x, y, true);
  }

  HRESULT get_Layer(VARIANT name_or_index, ICLayer** layer) override;
  HRESULT get_BackColor(LONG* color) override { return Return(color, back_color_); }
  HRESULT put_BackColor(LONG color) override { return Assign(back_color_, color); }
  HRESULT get_Extent(IRectangle** extent) override;
  HRESULT putref_Extent(IRectangle* extent) override;
  HRESULT get_FullExtent(IRectangle** extent) override;
  HRESULT putref_FullExtent(IRectangle* extent) override;
  // The rectangle starts at (0, 0), so its right side is the width and its bottom the height.
  HRESULT get_Width(LONG* width) override { return Return(width, device_rect_.right); }
  HRESULT put_Width(LONG width) override { return Resize(device_rect_.right, width); }
  HRESULT get_Height(LONG* height) override { return Return(height, device_rect_.bottom); }
  HRESULT put_Height(LONG height) override { return Resize(device_rect_.bottom, height); }
  HRESULT get_LayerCount(LONG* count) override { return Return(count, layers_.size()); }
  HRESULT get_ImageFormat(ImageFormat* format) override { return Return(format, output().format); }
  HRESULT put_ImageFormat(ImageFormat format) override;
  HRESULT get_JPEGCompression(LONG* out) override { return Return(out, output().jpeg_quality); }
  HRESULT put_JPEGCompression(LONG quality) override;
  HRESULT get_Interlaced(VARIANT_BOOL* on) override { return Return(on, output().interlaced); }
  HRESULT put_Interlaced(VARIANT_BOOL on) override { return Assign(output().interlaced, on); }
  // CenterAt, ZoomIn and ZoomOut share MoveView, which tests the point and notes that the script
  // has chosen a view.
  HRESULT CenterAt(IPoint* center) override { return MoveView(&CMapView::CenterAt, center); }
  HRESULT AddLayer(VARIANT source, VARIANT_BOOL* result) override;
  HRESULT ZoomIn(IPoint* center) override { return MoveView(&CMapView::ZoomIn, center); }
  HRESULT ZoomOut(IPoint* center) override { return MoveView(&CMapView::ZoomOut, center); }
  HRESULT ZoomFull() override;
  HRESULT SaveImage(BSTR path, VARIANT_BOOL* result) override;
  HRESULT ToMapPoint(LONG x, LONG y, IPoint** point) override;
  HRESULT FromMapPoint(IPoint* point, VARIANT* x, VARIANT* y) override;
  HRESULT MeasureDistance(IPoint* from, IPoint* to, double* distance) override;
  HRESULT ToMapDistance(LONG pixels, double* distance) override;
  HRESULT get_Image(VARIANT* bytes) override;
  HRESULT RemoveLayer(LONG index) override;
  HRESULT MoveLayer(LONG from, LONG to) override;
  // Only lets go of the layers, whereas Dispose also closes them, even those that a script still
  // holds.
  HRESULT RemoveAllLayers() override { return Assign(layers_, {}); }
  HRESULT get_Callouts(ICallouts** callouts) override { return Return(callouts, callouts_); }
  HRESULT ConvertDegrees(IPoint* from, IPoint* to, double* miles) override;
  HRESULT CalculateScale(double map_width, MeasureUnit unit, LONG image_width,
                         double* scale) override;
  HRESULT DrawPoint(double x, double y, ISymbol* symbol) override;
  HRESULT DrawRectangle(double left, double top, double right, double bottom,
                        ISymbol* symbol) override;
  HRESULT DrawLine(double x1, double y1, double x2, double y2, ISymbol* symbol) override;
  HRESULT DrawEllipse(double left, double top, double right, double bottom,
                      ISymbol* symbol) override;
  HRESULT DrawString(double x, double y, BSTR text, ICFont* font) override;
  HRESULT get_DrawingUnits(DrawingUnits* units) override { return Return(units, drawing_units_); }
  HRESULT put_DrawingUnits(DrawingUnits units) override { return Assign(drawing_units_, units); }
  HRESULT SetProp(LONG property, double value) override;
  HRESULT DrawShape(IDispatch* shape, ISymbol* symbol) override;
  HRESULT DrawLabel(BSTR text, IDispatch* shape, ICFont* font) override;
  HRESULT Dispose() override;
  HRESULT DrawLegend(ILegend* legend, LONG x, LONG y) override {
    return QueueImage(legend, {x, y});
  }
  HRESULT DrawMap(ICMap* map, LONG x, LONG y) override { return QueueImage(map, {x, y}); }
  HRESULT get_MapUnit(MeasureUnit* unit) override {
    return Return(unit, UnitOr(view_.GetMapUnit()));
  }
  HRESULT put_MapUnit(MeasureUnit unit) override;
  HRESULT get_MapScale(double* scale) override { return Return(scale, view_.GetMapScale()); }
  HRESULT put_MapScale(double scale) override;
  HRESULT ZoomScale(IPoint* center, double scale) override;
  HRESULT IsLayerVisible(VARIANT name_or_index, VARIANT_BOOL* visible) override;
  HRESULT get_CoordinateSystem(ICoordSystem** out) override { return Return(out, coord_system_); }
  HRESULT putref_CoordinateSystem(ICoordSystem* system) override;
  HRESULT ConvertDistance(double distance, MeasureUnit from, MeasureUnit to,
                          double* result) override;

 private:
  // Format, quality and interlacing live in the image's settings, so the map keeps no second copy
  // of them.
  ImageSettings& output() { return image_.settings(); }

  HRESULT FindLayer(const VARIANT& name_or_index, ComPtr<CLayer>& layer) const;

  // Takes a side of device_rect_ by reference, since the view is then given the whole rectangle.
  HRESULT Resize(LONG& side, LONG pixels);
  HRESULT MoveView(void (CMapView::*move)(DPoint), IPoint* center);
  MeasureUnit UnitOr(MeasureUnit unit) const;
  DRect ComputeFullExtent() const;
  void UpdateFullExtent();
  void ZoomToFullExtent();
  // Not const: an empty view makes it zoom to the full extent first.
  const DRect& ViewExtent();

  // Calls add only when the arguments are there. Its result decides whether a map without layers
  // fits its view again.
  HRESULT Queue(bool has_arguments, const auto& add);
  HRESULT QueueImage(IUnknown* source, POINT corner);
  // Calls save while the canvas still exists, and returns its result.
  bool RenderImage(const auto& save);
  void Draw(HDC dc);

  CInterfaceArray<CLayer> layers_;  ///< The top one first.
  const ComPtr<CMapSite> site_ = MakeRef<CMapSite>([this] { ZoomToFullExtent(); });
  ComPtr<ICoordSystem> coord_system_;

  // Left and top stay 0; Resize changes the other two sides and ignores values below 1.
  RECT device_rect_{0, 0, 400, 300};
  CMapView view_;
  // Empty means that the full extent is computed from the layers and drawings.
  DRect full_extent_override_;
  // Set by putref_Extent, MoveView and ZoomFull, and not cleared again.
  bool extent_set_ = false;  ///< Once the script has chosen a view, new layers leave it alone.

  COLORREF back_color_ = RGB(255, 255, 255);
  const ComPtr<CCallouts> callouts_ = MakeRef<CCallouts>();
  // Serves one picture: Draw clears it at the end.
  CDrawingList drawings_;
  // Goes with each drawing as it is queued, so a change leaves earlier ones alone.
  DrawingUnits drawing_units_ = mcMapUnits;
  CMapImage image_;
  // Only a positive value overrides the image's own resolution.
  LONG jpeg_resolution_ = -1;
  // Stops a map that contains itself through others, and a second render during a drawing.
  bool is_drawing_ = false;
};

}  // namespace orvane
