// orvane-script FILE [ARG...]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "host/script_host.h"
#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

constexpr int kUsageError = 2;

/// Nothing, with the reason in `errno`, when the file cannot be read.
std::optional<std::string> ReadScript(const char* path) {
  const CHandle<std::FILE, std::fclose> file(std::fopen(path, "rb"));
  if (!file) return std::nullopt;
  std::string source;
  char block[BUFSIZ];
  // `fread` gives a short count at the end of the file and 0 once nothing is left, so the last
  // partial block is appended before the loop stops.
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
    source.append(block, count);
  }
  // A count of 0 stands for a read error as well as for the end; without this test a script cut
  // short would be run.
  if (std::ferror(file.get())) return std::nullopt;
  return source;
}

/// The library lies in the `lib` folder beside the program's own, wherever the two have been put.
std::string LibraryPath() {
  std::error_code ignored;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  // `/opt/x/bin/orvane-script` gives `/opt/x/lib/liborvane.so`. When the link cannot be read, the
  // path is empty and the result is relative to the working directory.
  return program.parent_path().parent_path() / "lib/liborvane.so";
}

int Fail(std::string_view subject, std::string_view problem) {
  std::cerr << "orvane-script: " << subject << ": " << problem << '\n';
  return EXIT_FAILURE;
}

int Main(const char* file_name, const std::vector<std::string>& arguments) {
  const std::optional<std::string> source = ReadScript(file_name);
  if (!source) return Fail(file_name, std::strerror(errno));
  const ScriptHost host(Utf8ToAnsi(LibraryPath()));
  if (!host) return Fail(LibraryPath(), "cannot be loaded");
  const int exit_code = host.Run({file_name, *source, arguments, std::cout, std::cerr});
  // Buffered output may fail only now, and an earlier write failure stays in the stream's state;
  // either one replaces the script's exit code.
  return std::cout.flush() ? exit_code : Fail("standard output", "cannot be written");
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: orvane-script FILE [ARG...]\n";
    return orvane::kUsageError;
  }
  return orvane::Main(argv[1], {argv + 2, argv + argc});
}
