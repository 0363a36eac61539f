// A small format plug-in. A ".box" file holds five numbers: the left, top, right and bottom of a
// rectangle on the map, and the colour that fills it.

#include <fstream>
#include <memory>

#include "platform/gdi/drawing.h"
#include "platform/system/saturate.h"
#include "typelib/format_plugin.h"

namespace orvane {
namespace {

class Box final : public IRasterObject {
 public:
  bool Read(const char* path) {
    return static_cast<bool>(std::ifstream(path) >> left_ >> top_ >> right_ >> bottom_ >> color_);
  }

  bool GetExtent(double extent[4]) override {
    extent[0] = top_, extent[1] = left_, extent[2] = right_, extent[3] = bottom_;
    return true;
  }

  bool Draw(const DrawRequest* request) override {
    const double scale = request->device_rect.right / (request->right - request->left);
    const auto column = [&](double x) { return Saturate((x - request->left) * scale); };
    const auto row = [&](double y) { return Saturate((request->top - y) * scale); };
    return FillSolidRect(request->dc, {column(left_), row(top_), column(right_), row(bottom_)},
                         color_);
  }

  LONG GetPixelValue(double x, double y) override {
    return left_ <= x && x <= right_ && bottom_ <= y && y <= top_ ? color_ : 0;
  }

  void Close() override { delete this; }

 private:
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  LONG color_ = 0;
};

}  // namespace

bool OpenFormat(const char* path, IRasterObject** raster) {
  auto box = std::make_unique<Box>();
  if (!box->Read(path)) return false;
  *raster = box.release();
  return true;
}

}  // namespace orvane
