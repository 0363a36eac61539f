#include "platform/system/module.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/files.h"
#include "typelib/format_plugin.h"

namespace orvane {
namespace {

// The test plug-in needs "libboxfile.so" and has no run path, so only its own folder holds it.
TEST(Module, WithTheAlteredSearchPathFindsWhatALibraryNeedsBesideIt) {
  const test::TempFolder folder;
  std::filesystem::copy(test::BuildPath("tests/plugin/efbox.dll"), folder / "efbox.dll");
  EXPECT_FALSE(Module(folder / "efbox.dll"));
  EXPECT_FALSE(Module::WithDependenciesBeside(folder / "efbox.dll"));

  std::filesystem::copy(test::BuildPath("tests/plugin/libboxfile.so"), folder / "libboxfile.so");
  EXPECT_FALSE(Module(folder / "efbox.dll"));
  const Module plugin = Module::WithDependenciesBeside(folder / "EFBOX.DLL");
  EXPECT_TRUE(plugin.GetProcAddress<decltype(OpenFormat)>("OpenFormat"));
  EXPECT_FALSE(Module::WithDependenciesBeside(folder / "missing.dll"));
}

}  // namespace
}  // namespace orvane
