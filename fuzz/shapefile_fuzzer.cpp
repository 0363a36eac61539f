// A shapefile's geometry: opened, searched, drawn with labels, exported and indexed.
// The input is one byte that picks the style, the .shp, `kSeparator` and the .shx.

#include <filesystem>

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"

namespace orvane::fuzz {
namespace {

constexpr std::string_view kSeparator = "<shx>";

// One byte sets everything. The low two bits pick the label style, bit 4 allows duplicates, bit 8
// picks size 5 over 1, and the high half picks the line and point styles. 0x56 gives mcShield,
// duplicates, size 1, and 6 and 5 as line and point styles before the remainders, which keep both
// within their enumerations.
void SetStyle(const ComPtr<ICLayer>& layer, BYTE style) {
  constexpr LabelStyle kLabelStyles[] = {mcDefault, mcPolygonCenter, mcShield,
                                         LabelStyle{mcDefault | mcLabelShortLines}};
  ShowLabels(layer, "NAME");
  layer->put_LabelStyle(kLabelStyles[style % 4]);
  layer->put_DuplicateLabels(ToVariantBool(style & 4));
  Get(layer, &ICLayer::get_ShieldSymbol)->put_Size(8);
  const auto symbol = Get(layer, &ICLayer::get_Symbol);
  symbol->put_Size(style & 8 ? 5 : 1);
  symbol->put_LineStyle(LineStyle{(style / 16 + 1) % (mcRoad2Line + 1)});
  symbol->put_PointStyle(PointStyle{style / 16 % (mcSquareWithLargeCenter + 1)});
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const ShapeType type : {mcPointShape, mcLineShape, mcPolygonShape, mcMultiPointShape}) {
    WriteSampleShapefile("seed", type);
    const std::string files = ReadScratch("seed.shp").append(kSeparator) + ReadScratch("seed.shx");
    for (const char style : {0x00, 0x19, 0x56, 0x7F}) seeds.push_back(style + files);
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  static const std::string path = WriteSampleShapefile("shapes", mcPointShape);
  // The search starts after the style byte. An empty input finds nothing either, so the calls to
  // substr and front below have a byte to work on.
  const std::size_t separator = input.find(kSeparator, 1);
  if (separator == input.npos) return;
  WriteScratch("shapes.shp", input.substr(1, separator - 1));
  WriteScratch("shapes.shx", input.substr(separator + kSeparator.size()));
  // An index left from an earlier input would describe other geometry.
  std::filesystem::remove(ScratchPath("shapes.stx"));

  const auto map = NewMap();
  const auto layer = AddLayer(map, path);
  if (!layer) return;
  SetStyle(layer, input.front());
  ExportAndIndex(DrawSearchAndRead(map, layer, NewRectangle(10, 45, 70, 5)), path);
}

}  // namespace orvane::fuzz
