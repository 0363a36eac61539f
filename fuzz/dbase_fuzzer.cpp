// A shapefile's .dbf: read, summed up, filtered, drawn as labels and exported.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"

namespace orvane::fuzz {

std::vector<std::string> Seeds() {
  // Whole shapefiles are written, but only their tables are handed out as seeds.
  WriteSampleShapefile("seed", mcPointShape);
  // One record without points, for what the sample lacks: a float field, a memo field, a number as
  // large as 1.5e300 and a text of several bytes a letter with a line break.
  test::WriteShapefile(ScratchPath("wide.shp"), mcPointShape,
                       {{"COUNT", 'F', 30, 9}, {"NAME", 'C', 60}, {"NOTES", 'M', 10}},
                       {{{}, {"1.5e300", "\xD0\x9C\xD0\xB8\xD1\x80\nand a second line", "7"}}});
  return {ReadScratch("seed.dbf"), ReadScratch("wide.dbf")};
}

void Fuzz(std::string_view input) {
  // Written once. Each run then replaces only the .dbf, so the shapes stay sound and the input is
  // the table alone.
  static const std::string path = WriteSampleShapefile("table", mcPointShape);
  WriteScratch("table.dbf", input);

  const auto map = NewMap();
  const auto layer = AddLayer(map, path);
  ASSERT_TRUE(layer) << "A shapefile opens without its table.";
  const auto records = Get(layer, &ICLayer::get_Recordset);
  std::vector<std::string> fields;
  // The size of the list is also the number of the next field to ask for.
  while (std::ssize(fields) < Get(records, &IRecordset::get_FieldCount)) {
    fields.push_back(Get(records, &IRecordset::get_FieldName, fields.size()));
  }
  // The label below takes the first field, so there has to be one.
  if (fields.empty()) return;
  ReadRecords(records);
  for (const std::string& field : fields) {
    ComPtr<IStatistics> statistics;
    records->CalculateStatistics(Text(field), statistics.Receive());
  }
  Get(records, &IRecordset::Export, Text(ScratchPath("export.shp")));
  ComPtr<IRecordset> found;
  // These are fields of the sample table. An input may lack them, so the outcome isn't checked.
  layer->SearchExpression(Text("COUNT > 0 Or Like(NAME, 'E*') Or Year(BUILT) = 1"),
                          found.Receive());
  ShowLabels(layer, fields.front());
  Draw(map);
}

}  // namespace orvane::fuzz
