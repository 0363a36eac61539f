#pragma once

#include "typelib/callouts.h"
#include "typelib/layer.h"
#include "typelib/legend.h"

namespace orvane {

/// Layers, a view of them, and the image that they make. Layer 0 is on top.
struct ICMap : IDispatch {
  static constexpr std::u16string_view kName = u"ICMap";
  static constexpr IID kIid = Guid("{5C2EA2B1-4F5D-11D4-A1CF-C1BD8A54860E}");

  virtual HRESULT get_Layer(VARIANT name_or_index, ICLayer** layer) = 0;
  virtual HRESULT get_BackColor(LONG* color) = 0;
  virtual HRESULT put_BackColor(LONG color) = 0;
  virtual HRESULT get_Extent(IRectangle** extent) = 0;
  virtual HRESULT putref_Extent(IRectangle* extent) = 0;
  virtual HRESULT get_FullExtent(IRectangle** extent) = 0;
  virtual HRESULT putref_FullExtent(IRectangle* extent) = 0;
  virtual HRESULT get_Width(LONG* width) = 0;
  virtual HRESULT put_Width(LONG width) = 0;
  virtual HRESULT get_Height(LONG* height) = 0;
  virtual HRESULT put_Height(LONG height) = 0;
  virtual HRESULT get_LayerCount(LONG* count) = 0;
  virtual HRESULT get_ImageFormat(ImageFormat* format) = 0;
  virtual HRESULT put_ImageFormat(ImageFormat format) = 0;
  virtual HRESULT get_JPEGCompression(LONG* quality) = 0;
  virtual HRESULT put_JPEGCompression(LONG quality) = 0;
  virtual HRESULT get_Interlaced(VARIANT_BOOL* interlaced) = 0;
  virtual HRESULT put_Interlaced(VARIANT_BOOL interlaced) = 0;
  virtual HRESULT CenterAt(IPoint* center) = 0;
  virtual HRESULT AddLayer(VARIANT source, VARIANT_BOOL* result) = 0;
  virtual HRESULT ZoomIn(IPoint* center) = 0;
  virtual HRESULT ZoomOut(IPoint* center) = 0;
  virtual HRESULT ZoomFull() = 0;
  virtual HRESULT SaveImage(BSTR path, VARIANT_BOOL* result) = 0;
  virtual HRESULT ToMapPoint(LONG x, LONG y, IPoint** point) = 0;
  virtual HRESULT FromMapPoint(IPoint* point, VARIANT* x, VARIANT* y) = 0;
  virtual HRESULT MeasureDistance(IPoint* from, IPoint* to, double* distance) = 0;
  virtual HRESULT ToMapDistance(LONG pixels, double* distance) = 0;
  virtual HRESULT get_Image(VARIANT* bytes) = 0;
  virtual HRESULT RemoveLayer(LONG index) = 0;
  virtual HRESULT MoveLayer(LONG from, LONG to) = 0;
  virtual HRESULT RemoveAllLayers() = 0;
  virtual HRESULT get_Callouts(ICallouts** callouts) = 0;
  virtual HRESULT ConvertDegrees(IPoint* from, IPoint* to, double* miles) = 0;
  virtual HRESULT CalculateScale(double map_width, MeasureUnit unit, LONG image_width,
                                 double* scale) = 0;
  virtual HRESULT DrawPoint(double x, double y, ISymbol* symbol) = 0;
  virtual HRESULT DrawRectangle(double left, double top, double right, double bottom,
                                ISymbol* symbol) = 0;
  virtual HRESULT DrawLine(double x1, double y1, double x2, double y2, ISymbol* symbol) = 0;
  virtual HRESULT DrawEllipse(double left, double top, double right, double bottom,
                              ISymbol* symbol) = 0;
  virtual HRESULT DrawString(double x, double y, BSTR text, ICFont* font) = 0;
  virtual HRESULT get_DrawingUnits(DrawingUnits* units) = 0;
  virtual HRESULT put_DrawingUnits(DrawingUnits units) = 0;
  virtual HRESULT SetProp(LONG property, double value) = 0;
  virtual HRESULT DrawShape(IDispatch* shape, ISymbol* symbol) = 0;
  virtual HRESULT DrawLabel(BSTR text, IDispatch* shape, ICFont* font) = 0;
  virtual HRESULT Dispose() = 0;
  virtual HRESULT DrawLegend(ILegend* legend, LONG x, LONG y) = 0;
  virtual HRESULT DrawMap(ICMap* map, LONG x, LONG y) = 0;
  virtual HRESULT get_MapUnit(MeasureUnit* unit) = 0;
  virtual HRESULT put_MapUnit(MeasureUnit unit) = 0;
  virtual HRESULT get_MapScale(double* scale) = 0;
  virtual HRESULT put_MapScale(double scale) = 0;
  virtual HRESULT ZoomScale(IPoint* center, double scale) = 0;
  virtual HRESULT IsLayerVisible(VARIANT name_or_index, VARIANT_BOOL* visible) = 0;
  virtual HRESULT get_CoordinateSystem(ICoordSystem** system) = 0;
  virtual HRESULT putref_CoordinateSystem(ICoordSystem* system) = 0;
  virtual HRESULT ConvertDistance(double distance, MeasureUnit from, MeasureUnit to,
                                  double* result) = 0;
};

template <>
inline constexpr auto kMembers<ICMap> = std::array{
    Property<&ICMap::get_Layer>(0, u"Layer"),
    Property<&ICMap::get_BackColor, &ICMap::put_BackColor>(1, u"BackColor"),
    RefProperty<&ICMap::get_Extent, &ICMap::putref_Extent>(2, u"Extent"),
    RefProperty<&ICMap::get_FullExtent, &ICMap::putref_FullExtent>(3, u"FullExtent"),
    Property<&ICMap::get_Width, &ICMap::put_Width>(4, u"Width"),
    Property<&ICMap::get_Height, &ICMap::put_Height>(5, u"Height"),
    Property<&ICMap::get_LayerCount>(6, u"LayerCount"),
    Property<&ICMap::get_ImageFormat, &ICMap::put_ImageFormat>(7, u"ImageFormat"),
    Property<&ICMap::get_JPEGCompression, &ICMap::put_JPEGCompression>(8, u"JPEGCompression"),
    Property<&ICMap::get_Interlaced, &ICMap::put_Interlaced>(9, u"Interlaced"),
    Method<&ICMap::CenterAt>(10, u"CenterAt"),
    Method<&ICMap::AddLayer>(11, u"AddLayer"),
    Method<&ICMap::ZoomIn>(12, u"ZoomIn"),
    Method<&ICMap::ZoomOut>(13, u"ZoomOut"),
    Method<&ICMap::ZoomFull>(14, u"ZoomFull"),
    Method<&ICMap::SaveImage>(15, u"SaveImage"),
    Method<&ICMap::ToMapPoint>(16, u"ToMapPoint"),
    Method<&ICMap::FromMapPoint>(17, u"FromMapPoint").WithoutResult(),
    Method<&ICMap::MeasureDistance>(18, u"MeasureDistance"),
    Method<&ICMap::ToMapDistance>(19, u"ToMapDistance"),
    Property<&ICMap::get_Image>(20, u"Image"),
    Method<&ICMap::RemoveLayer>(21, u"RemoveLayer"),
    Method<&ICMap::MoveLayer>(22, u"MoveLayer"),
    Method<&ICMap::RemoveAllLayers>(23, u"RemoveAllLayers"),
    Property<&ICMap::get_Callouts>(24, u"Callouts"),
    Method<&ICMap::ConvertDegrees>(25, u"ConvertDegrees"),
    Method<&ICMap::CalculateScale>(26, u"CalculateScale"),
    Method<&ICMap::DrawPoint>(27, u"DrawPoint"),
    Method<&ICMap::DrawRectangle>(28, u"DrawRectangle"),
    Method<&ICMap::DrawLine>(29, u"DrawLine"),
    Method<&ICMap::DrawEllipse>(30, u"DrawEllipse"),
    Method<&ICMap::DrawString>(31, u"DrawString"),
    Property<&ICMap::get_DrawingUnits, &ICMap::put_DrawingUnits>(32, u"DrawingUnits"),
    Method<&ICMap::SetProp>(33, u"SetProp"),
    Method<&ICMap::DrawShape>(34, u"DrawShape"),
    Method<&ICMap::DrawLabel>(35, u"DrawLabel"),
    Method<&ICMap::Dispose>(36, u"Dispose"),
    Method<&ICMap::DrawLegend>(38, u"DrawLegend"),
    Method<&ICMap::DrawMap>(39, u"DrawMap"),
    Property<&ICMap::get_MapUnit, &ICMap::put_MapUnit>(40, u"MapUnit"),
    Property<&ICMap::get_MapScale, &ICMap::put_MapScale>(41, u"MapScale"),
    Method<&ICMap::ZoomScale>(42, u"ZoomScale"),
    Method<&ICMap::IsLayerVisible>(43, u"IsLayerVisible"),
    RefProperty<&ICMap::get_CoordinateSystem, &ICMap::putref_CoordinateSystem>(44,
                                                                               u"CoordinateSystem"),
    Method<&ICMap::ConvertDistance>(45, u"ConvertDistance"),
};

inline constexpr CLSID CLSID_Map = Guid("{5C2EA2B2-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kMapClass{"Map", "Map Object", CLSID_Map, &type_info_of<ICMap>};

}  // namespace orvane
