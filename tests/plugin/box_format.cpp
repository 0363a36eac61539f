// A small format plug-in. A ".box" file holds five numbers: the left, top, right and bottom of a
// rectangle on the map, and the colour that fills it. Its library "libboxfile.so" reads them.

#include <memory>

#include "box_file.h"
#include "platform/gdi/drawing.h"
#include "platform/system/saturate.h"
#include "typelib/format_plugin.h"

namespace orvane {
namespace {

class Box final : public IRasterObject {
 public:
  bool Read(const char* path) { return ReadBoxFile(path, box_); }

  bool GetExtent(double extent[4]) override {
    extent[0] = box_.top, extent[1] = box_.left, extent[2] = box_.right, extent[3] = box_.bottom;
    return true;
  }

  bool Draw(const DrawRequest* request) override {
    const double scale = request->device_rect.right / (request->right - request->left);
    const auto column = [&](double x) { return Saturate((x - request->left) * scale); };
    const auto row = [&](double y) { return Saturate((request->top - y) * scale); };
    return FillSolidRect(request->dc,
                         {column(box_.left), row(box_.top), column(box_.right), row(box_.bottom)},
                         box_.color);
  }

  LONG GetPixelValue(double x, double y) override {
    const bool inside = box_.left <= x && x <= box_.right && box_.bottom <= y && y <= box_.top;
    return inside ? box_.color : 0;
  }

  void Close() override { delete this; }

 private:
  BoxFile box_;
};

}  // namespace

bool OpenFormat(const char* path, IRasterObject** raster) {
  auto box = std::make_unique<Box>();
  if (!box->Read(path)) return false;
  *raster = box.release();
  return true;
}

}  // namespace orvane
