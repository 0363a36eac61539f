// A MapInfo table: opened, drawn, searched, summed up, exported and indexed. The input is one
// byte, then the table's .tab, .dat, .map, .id and .ind, each after `kSeparator`. A native table,
// a seamless table and a view all come this way. With the byte odd, the files after the .tab take
// the place of those of "sizes", the table whose rows a view adds, so that a view's join is
// fuzzed; else they are the table's own, and "sizes" is sound.

#include <array>
#include <filesystem>

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "tests/support/gdal/mapinfo_tables.h"

namespace orvane::fuzz {
namespace {

constexpr std::string_view kSeparator = "<mapinfo>";
constexpr std::array<std::string_view, 4> kCompanions = {".dat", ".map", ".id", ".ind"};

/// Empty for a file that is not there, as the .ind of a table without an index.
std::string ReadIfThere(const std::string& name) {
  return std::filesystem::exists(ScratchPath(name)) ? ReadScratch(name) : std::string();
}

/// The tables that a fuzzed table may name: "towns" and "sizes" for a view, joined by "key", and
/// "tile" for a seamless table. Each is written once; "sizes" is written again from these bytes.
struct SoundTables {
  SoundTables() {
    test::WriteMapInfoTable(ScratchPath("towns.tab"), {"key Integer", "name Char(10)"},
                            "Point 1 1\nPoint 2 2\nPoint 3 3\n", "8,Paris\n7,Lyon\n9,Nice\n");
    test::WriteMapInfoTable(ScratchPath("sizes.tab"), {"key Integer", "size Integer"},
                            "None\nNone\n", "7,700\n8,800\n");
    test::WriteMapInfoTable(ScratchPath("tile.tab"), {"name Char(10)"},
                            "Rect 0 0 10 10\nRect 20 20 30 30\n", "west\neast\n");
    for (const std::string_view extension : kCompanions) {
      sizes.push_back(ReadIfThere("sizes" + std::string(extension)));
    }
  }

  std::vector<std::string> sizes;
};

/// The table's .tab and its companions, as one input.
std::string Join(std::string_view title, BYTE mode) {
  std::string input(1, static_cast<char>(mode));
  input += ReadScratch(std::string(title) + ".tab");
  const std::string companions_of = mode & 1 ? "sizes" : std::string(title);
  for (const std::string_view extension : kCompanions) {
    input.append(kSeparator).append(ReadIfThere(companions_of + std::string(extension)));
  }
  return input;
}

std::vector<std::string_view> Split(std::string_view input) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find(kSeparator, start);
    parts.push_back(input.substr(start, end - start));
    if (end == input.npos) return parts;
    start = end + kSeparator.size();
  }
}

void Use(const ComPtr<ICMap>& map, const ComPtr<ICLayer>& layer, const std::string& path) {
  ShowLabels(layer, "name");
  const auto records = DrawSearchAndRead(map, layer, NewRectangle(0, 5, 5, 0));
  for (const char* field : {"key", "size", "name"}) {
    ComPtr<IStatistics> statistics;
    records->CalculateStatistics(Text(field), statistics.Receive());
  }
  ExportAndIndex(records, path);
}

}  // namespace

std::vector<std::string> Seeds() {
  const SoundTables sound;
  std::vector<std::string> seeds;
  test::WriteMapInfoTable(ScratchPath("points.tab"), {"key Integer", "name Char(10)"},
                          "Point 1 1\nNone\nPoint 4 2\n", "1,a\n2,b\n3,c\n");
  test::DeleteRow(ScratchPath("points.tab"), 1);
  test::WriteMapInfoTable(ScratchPath("lines.tab"), {"name Char(10)", "size Float"},
                          "Pline Multiple 2\n2\n0 0\n5 5\n3\n6 6\n7 9\n8 6\nArc 0 0 4 4\n0 90\n",
                          "a,1.5\nb,-2\n");
  test::WriteMapInfoTable(ScratchPath("regions.tab"), {"name Char(10)", "day Date"},
                          "Region 2\n5\n0 0\n9 0\n9 9\n0 9\n0 0\n5\n2 2\n2 7\n7 7\n7 2\n2 2\n"
                          "Rect 20 20 30 30\n",
                          "a,20240229\nb,19991231\n");
  // The fuzzed table is "t", so its list names itself as well.
  test::WriteSeamlessTable(ScratchPath("seamless.tab"), {"tile.tab", "t.tab"});
  test::WriteViewTable(ScratchPath("view.tab"), "towns", "sizes");
  for (const std::string_view title : {"points", "lines", "regions", "seamless"}) {
    seeds.push_back(Join(title, 0));
  }
  seeds.push_back(Join("view", 1));
  return seeds;
}

void Fuzz(std::string_view input) {
  static const SoundTables sound;
  if (input.empty()) return;
  const BYTE mode = input.front();
  const std::vector<std::string_view> parts = Split(input.substr(1));
  const std::string path = WriteScratch("t.tab", parts[0]);
  for (std::size_t i = 0; i < kCompanions.size(); ++i) {
    const std::string_view bytes = i + 1 < parts.size() ? parts[i + 1] : std::string_view();
    const std::string extension(kCompanions[i]);
    WriteScratch("t" + extension, mode & 1 ? std::string_view() : bytes);
    WriteScratch("sizes" + extension, mode & 1 ? bytes : std::string_view(sound.sizes[i]));
  }
  std::filesystem::remove(ScratchPath("t.ttx"));

  const auto map = NewMap();
  if (const auto layer = AddLayer(map, path)) Use(map, layer, path);
}

}  // namespace orvane::fuzz
