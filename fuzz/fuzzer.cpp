/*
 * Connects a fuzzer's Seeds and Fuzz to libFuzzer's two entry points and gives it a scratch
 * folder. Initialization runs first and either writes the seeds and exits or lets the fuzzing
 * begin.
 */
#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/system/byte_reader.h"
#include "tests/support/files.h"

namespace orvane::fuzz {
namespace {

void WriteSeeds(const std::string& folder) {
  int number = 0;
  for (const std::string& seed : Seeds()) {
    test::WriteFile(folder + "/seed-" + std::to_string(++number), seed);
  }
}

}  // namespace

std::string ScratchPath(std::string_view name) {
  // One folder for the whole process, so writing a name again replaces the earlier file.
  static const test::TempFolder folder;
  return folder / name;
}

std::string WriteScratch(std::string_view name, std::string_view bytes) {
  const std::string path = ScratchPath(name);
  test::WriteFile(path, bytes);
  return path;
}

std::string ReadScratch(std::string_view name) { return test::ReadFile(ScratchPath(name)); }

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  // A failed gtest check throws. Nothing here catches it, so libFuzzer sees a crash and keeps the
  // input.
  GTEST_FLAG_SET(throw_on_failure, true);
  if (*count == 3 && (*arguments)[1] == std::string_view("--write-seeds")) {
    WriteSeeds((*arguments)[2]);
    std::exit(EXIT_SUCCESS);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, std::size_t size) {
  Fuzz(AsText({data, size}));
  return 0;
}

}  // namespace orvane::fuzz
