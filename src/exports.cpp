// The class table and the entry points: the one file that knows every class.

#include "coordsys/coord_system.h"
#include "data/expression/expr_eval.h"
#include "data/memory/dynamic_layer.h"
#include "data/memory/dynamic_points.h"
#include "data/recordset.h"
#include "data/statistics.h"
#include "data/tools.h"
#include "geometry/point.h"
#include "geometry/points.h"
#include "geometry/rectangle.h"
#include "geometry/shape.h"
#include "map/callouts/callouts.h"
#include "map/fonts/font.h"
#include "map/legend/legend.h"
#include "map/map.h"
#include "map/symbols/symbol.h"
#include "platform/system/debug_output.h"
#include "platform/system/module.h"
#include "routing/network.h"
#include "routing/network_builder.h"
#include "routing/route.h"
#include "server/class_table.h"
#include "typelib/entry_points.h"
#include "typelib/registration.h"

namespace orvane {
namespace {

// In the order of registration.
using Classes = CClassTable<  //
    CMap,                     //
    CLayer,                   //
    CFont,                    //
    CSymbol,                  //
    CPoint,                   //
    CRectangle,               //
    CRecordset,               //
    CFeatureRenderer,         //
    CFeature,                 //
    CDynamicPoints,           //
    CExprEval,                //
    CCallout,                 //
    CCallouts,                //
    CTools,                   //
    CLegend,                  //
    CShape,                   //
    CPoints,                  //
    CDynamicLayer,            //
    CStatistics,              //
    CCoordSystem,             //
    CRoute,                   //
    CNetworkBuilder,          //
    CNetwork                  //
    >;

// Built from the class table on the first call and then kept, so registering and unregistering
// work from the same description.
const TypeLibrary& Library() {
  static const TypeLibrary library = DescribeLibrary(Classes::kInfos);
  return library;
}

}  // namespace

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // A class outside the table leaves the caller's pointer null. For a class in it, the factory
  // decides through QueryInterface whether it supports the interface asked for, and its result is
  // passed on unchanged.
  CClassFactory* factory = Classes::Find(clsid);
  return factory ? factory->QueryInterface(iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

// S_FALSE tells the host to keep the library loaded for as long as the module's lock count is not
// 0.
HRESULT DllCanUnloadNow() { return CModuleLock::Count() == 0 ? S_OK : S_FALSE; }

HRESULT DllRegisterServer() {
  // The library description is a static object, and its address is what GetModuleFileName gets to
  // find the file name to register.
  return Guard(E_OUTOFMEMORY, [] { Register(Library(), GetModuleFileName(&Library())); });
}

HRESULT DllUnregisterServer() {
  return Guard(E_OUTOFMEMORY, [] { Unregister(Library()); });
}

// Creates an object in one step, without handing the factory to the caller. On the early returns
// the caller's pointer is not written, so only the returned value tells whether it can be used.
BOOL CreateMapObject(const CLSID* clsid, void** object) {
  if (!clsid || !object) return FALSE;
  const CClassFactory* factory = Classes::Find(*clsid);
  // A class in the table may lack the creatable flag; it is refused here just like an unknown one,
  // although DllGetClassObject gives out its factory without looking at the flag.
  if (!factory || !(factory->info().flags & TYPEFLAG_FCANCREATE)) {
    OutputDebugString("Invalid class ID\n");
    return FALSE;
  }
  return SUCCEEDED(factory->CreateDirectly(object));
}

}  // namespace orvane
