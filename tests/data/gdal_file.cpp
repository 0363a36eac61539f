/*
 * Reads a table's extent, columns and rows through GDAL, and runs polygon searches and attribute
 * filters with it, as results to compare others with. Each entry point opens the file anew through
 * OpenWithGdal and works on its first layer. The dataset owns that layer and closes on return, so
 * what is found is copied out as plain values, features by way of ToRow and PartCollector.
 */
#include "tests/data/gdal_file.h"

#include <ogrsf_frmts.h>

#include "server/exceptions.h"

namespace orvane::test {
namespace {

GDALDatasetUniquePtr OpenWithGdal(const std::string& path) {
  // Registering a driver that is already there does nothing, so every open may repeat this.
  RegisterOGRShape();
  RegisterOGRTAB();
  return Require(GDALDatasetUniquePtr(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR)));
}

/// Collects each line and ring as a part, and loose points as one.
struct PartCollector : OGRDefaultConstGeometryVisitor {
  using OGRDefaultConstGeometryVisitor::visit;

  void visit(const OGRPoint* point) override {
    // The points of a multipoint thus share one part, while a line has just begun its own.
    if (parts.empty()) parts.emplace_back();
    parts.back().push_back({point->getX(), point->getY()});
  }
  // Rings arrive here too, as the default visitor hands an OGRLinearRing on as a line string.
  void visit(const OGRLineString* line) override {
    parts.emplace_back();
    for (const OGRPoint& point : *line) visit(&point);
  }

  Parts parts;
};

Row ToRow(const OGRFeature& feature) {
  PartCollector collector;
  if (feature.GetGeometryRef()) feature.GetGeometryRef()->accept(&collector);
  Row row{collector.parts};
  for (int field = 0; field < feature.GetFieldCount(); ++field) {
    row.values.emplace_back(feature.GetFieldAsString(field));
  }
  return row;
}

}  // namespace

GdalFile::GdalFile(const std::string& path) {
  const GDALDatasetUniquePtr file = OpenWithGdal(path);
  OGRLayer& layer = *file->GetLayer(0);
  if (OGREnvelope box; layer.GetExtent(&box) == OGRERR_NONE) {
    // The order is left, top, right, bottom, so MaxY comes second.
    extent = {box.MinX, box.MaxY, box.MaxX, box.MinY};
  }
  for (int i = 0; i < layer.GetLayerDefn()->GetFieldCount(); ++i) {
    const OGRFieldDefn& field = *layer.GetLayerDefn()->GetFieldDefn(i);
    columns.push_back({field.GetNameRef(), field.GetType() == OFTString ? 'C' : 'N',
                       field.GetWidth(), field.GetPrecision()});
  }
  for (const auto& feature : layer) rows.push_back(ToRow(*feature));
}

std::vector<int> GdalSearch(const std::string& path, const std::vector<DPoint>& ring, bool within) {
  OGRLinearRing border;
  for (const DPoint& point : ring) border.addPoint(point.x, point.y);
  OGRPolygon area;
  // addRing copies the ring, so `border` keeps its own points.
  area.addRing(&border);

  const GDALDatasetUniquePtr file = OpenWithGdal(path);
  std::vector<int> ids;
  for (const auto& feature : file->GetLayer(0)) {
    const OGRGeometry& shape = *feature->GetGeometryRef();
    if (within ? shape.Within(&area) : shape.Intersects(&area)) ids.push_back(feature->GetFID());
  }
  return ids;
}

std::vector<int> GdalFilter(const std::string& path, const std::string& condition) {
  const GDALDatasetUniquePtr file = OpenWithGdal(path);
  // GetLayer returns the same layer object each time, so the filter still holds in the loop below.
  Require(file->GetLayer(0)->SetAttributeFilter(condition.c_str()) == OGRERR_NONE);
  std::vector<int> ids;
  for (const auto& feature : file->GetLayer(0)) ids.push_back(feature->GetFID());
  return ids;
}

}  // namespace orvane::test
