/*
 * Runs a private copy of the library beside a drawing plug-in and checks that files of the
 * plug-in's format become image layers. The fixture fills the folder before it loads the library
 * and makes a map, and `AddFile` then writes a file and offers it to that map. The tests cover
 * drawing and pixel queries, files that are refused, and recovery after file descriptors ran out.
 */
#include <filesystem>

#include "platform/system/module.h"
#include "tests/support/descriptors.h"
#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/objects.h"
#include "tests/support/pictures.h"
#include "typelib/entry_points.h"
#include "typelib/map.h"

namespace orvane::test {
namespace {

/// A copy of the library in a folder of its own, with the plug-in and a file that only looks like
/// one.
class FormatPlugin : public testing::Test {
 protected:
  FormatPlugin() {
    std::filesystem::copy(BuildPath("lib/liborvane.so"), folder_ / "copy.so");
    std::filesystem::copy(BuildPath("tests/plugin/efbox.dll"), folder_ / "EFBox.dll");
    std::filesystem::copy(BuildPath("tests/plugin/libboxfile.so"), folder_ / "libboxfile.so");
    WriteFile(folder_ / "eftxt.dll", "no library");
    library_ = Module(folder_ / "copy.so");
    library_.GetProcAddress<decltype(CreateMapObject)>("CreateMapObject")(&CLSID_Map,
                                                                          map_.ReceiveVoid());
  }

  bool AddFile(std::string_view name, std::string_view contents) {
    WriteFile(folder_ / name, contents);
    return Get(map_, &ICMap::AddLayer, Variant(Utf8ToWide(folder_ / name)));
  }

  // Members are destroyed in reverse order: the map is released while its library is still loaded,
  // and the folder goes last.
  const TempFolder folder_;
  Module library_;
  ComPtr<ICMap> map_;
};

TEST_F(FormatPlugin, DrawsAndAnswersForItsFiles) {
  // The upper-case extension must match too. The numbers show up again below: the height is 30 -
  // 10 = 20, and 255 is the pixel value at (150, 20).
  ASSERT_TRUE(AddFile("field.BOX", "100 30 300 10 255"));
  const auto layer = Get(map_, &ICMap::get_Layer, Variant(u"field"));
  EXPECT_EQ(Get(layer, &ICLayer::get_LayerType), mcImageLayer);
  EXPECT_EQ(Get(Get(layer, &ICLayer::get_Extent), &IRectangle::get_Height), 20);
  EXPECT_EQ(Get(layer, &ICLayer::GetPixelValue, 150, 20), 255);

  map_->put_ImageFormat(mcBMP);
  ASSERT_TRUE(Get(map_, &ICMap::SaveImage, Text(folder_ / "map.bmp")));
  const Bitmap picture = DecodeImageFile(folder_ / "map.bmp");
  EXPECT_EQ(PaintedBounds(picture), (RECT{1, 130, 398, 169}));
  EXPECT_EQ(picture.GetPixel(200, 150), kRed);

  ComPtr<IRecordset> records;
  EXPECT_EQ(layer->get_Recordset(records.Receive()), E_FAIL);
  EXPECT_EQ(TakeError(),
            "Orvane.Layer.1: This property or method can't be used with raster layers.");

  // The layer outlives the disposed map. It must then answer -1 instead of reading the image.
  map_->Dispose();
  EXPECT_EQ(Get(layer, &ICLayer::GetPixelValue, 150, 20), -1);
}

TEST_F(FormatPlugin, AddsNoLayerWithoutAPluginThatTakesTheFile) {
  // The first file has the right extension but unusable contents. The second has usable contents,
  // but the only file named for its extension, `eftxt.dll`, is no library.
  EXPECT_FALSE(AddFile("refused.box", "no numbers"));
  EXPECT_FALSE(AddFile("field.txt", "100 30 300 10 255"));
}

TEST_F(FormatPlugin, FindsThePluginsAgainOnceDescriptorsAreBack) {
  if (kSanitizersNeedDescriptors) GTEST_SKIP() << "the sanitizers need descriptors of their own";
  // Written in advance, because writing a file takes a descriptor as well.
  WriteFile(folder_ / "field.box", "100 30 300 10 255");
  const Variant path(Utf8ToWide(folder_ / "field.box"));
  {
    // Holds the descriptors until the end of the block. This is the map's first `AddLayer`, so the
    // search for plug-ins fails here, and that failure must not be remembered for the call after
    // the block.
    const DescriptorsRunOut exhausted;
    EXPECT_FALSE(Get(map_, &ICMap::AddLayer, path));
  }
  EXPECT_TRUE(Get(map_, &ICMap::AddLayer, path));
}

}  // namespace
}  // namespace orvane::test
