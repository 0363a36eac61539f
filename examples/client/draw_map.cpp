// Draws a shapefile as a PNG: draw-map INPUT.shp OUTPUT.png

#include <iostream>

#include "platform/com/com_ptr.h"
#include "platform/system/code_page.h"
#include "typelib/entry_points.h"
#include "typelib/map.h"

using namespace orvane;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: draw-map INPUT.shp OUTPUT.png\n";
    // 2 stands for wrong usage, and 1 for a map, an input or an output that failed.
    return 2;
  }

  ComPtr<ICMap> map;
  if (!CreateMapObject(&CLSID_Map, map.ReceiveVoid())) return 1;
  map->put_Width(800);
  map->put_Height(400);
  map->put_BackColor(RGB(212, 230, 242));
  map->put_ImageFormat(mcPNG);

  VARIANT_BOOL done = VARIANT_FALSE;
  map->AddLayer(Variant(Utf8ToWide(argv[1])), &done);
  // The outcome comes back through `done`, which SaveImage uses again below.
  if (!done) {
    std::cerr << "Cannot open " << argv[1] << '\n';
    return 1;
  }

  ComPtr<ICLayer> layer;
  ComPtr<ISymbol> symbol;
  // The map has just this one layer, so it is at index 0.
  map->get_Layer(Variant(0), layer.Receive());
  layer->get_Symbol(symbol.Receive());
  // Set before SaveImage, so that the file shows the grey lines.
  symbol->put_LineColor(RGB(128, 128, 128));

  map->SaveImage(Bstr(Utf8ToWide(argv[2])).get(), &done);
  if (!done) {
    std::cerr << "Cannot write " << argv[2] << '\n';
    return 1;
  }
  std::cout << "The map is in " << argv[2] << '\n';
}
