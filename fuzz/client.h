#pragma once

#include <string>

#include "tests/support/objects.h"
#include "tests/support/shapefiles.h"
#include "typelib/entry_points.h"
#include "typelib/map.h"

// What a client does with the data that it has opened, and sound data to do it with.

namespace orvane::fuzz {

using test::Get;
using test::Text;

template <class Interface>
ComPtr<Interface> Create(const CLSID& clsid) {
  ComPtr<Interface> object;
  EXPECT_TRUE(CreateMapObject(&clsid, object.ReceiveVoid()));
  return object;
}

/// A few shapes of the type, each within 100 of the origin.
std::vector<test::Parts> SampleShapes(ShapeType type);

/// Writes `title`.shp to the scratch folder with those shapes, and returns its path. Its fields are
/// NAME, COUNT, RATIO, OPEN and BUILT, one of each type.
std::string WriteSampleShapefile(const std::string& title, ShapeType type);

ComPtr<ICShape> NewShape(ShapeType type, const test::Parts& parts);
ComPtr<IPoint> NewPoint(DPoint point);
ComPtr<IRectangle> NewRectangle(double left, double top, double right, double bottom);

/// A map that is small enough to be drawn thousands of times.
ComPtr<ICMap> NewMap();

/// Null when the map refuses the source.
ComPtr<ICLayer> AddLayer(const ComPtr<ICMap>& map, const Variant& source);
ComPtr<ICLayer> AddLayer(const ComPtr<ICMap>& map, const std::string& path);

void Draw(const ComPtr<ICMap>& map);
void ShowLabels(const ComPtr<ICLayer>& layer, std::string_view field);

/// Searches with each kind of shape and each method, and counts what is found.
void Search(const ComPtr<ICLayer>& layer);

/// Reads all that the first records have to give. `records` may be null.
void ReadRecords(const ComPtr<IRecordset>& records);

void Measure(const ComPtr<ICShape>& shape);

/// What a page does with a layer of a file: draws the map at its extent and in `window`, searches
/// the layer, and reads the first of its records, which it hands back.
ComPtr<IRecordset> DrawSearchAndRead(const ComPtr<ICMap>& map, const ComPtr<ICLayer>& layer,
                                     const ComPtr<IRectangle>& window);

/// Exports the records into the scratch folder, and builds an index of the file at `path`.
void ExportAndIndex(const ComPtr<IRecordset>& records, const std::string& path);

}  // namespace orvane::fuzz
