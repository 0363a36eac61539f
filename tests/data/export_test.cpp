/*
 * Checks the export of a recordset to a shapefile, mostly by letting GDAL read the copy back and
 * comparing it with the source. Covered are shapes, field values, the marks that name a text's
 * code page, and an export written over its own source. A table writer is also driven directly, to
 * see how values are fitted to a narrow field. The last tests make exports fail and check that the
 * files already in the folder, and their names, are unchanged.
 */
#include <ogrsf_frmts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "data/export/dbf_writer.h"
#include "data/export/export_recordset.h"
#include "platform/com/guard.h"
#include "tests/data/gdal_file.h"
#include "tests/data/sources.h"
#include "tests/support/gdal/mapinfo_tables.h"

namespace orvane::test {
namespace {

bool Export(const std::string& from, const std::string& to) {
  // The opened source and its cursor live until this statement ends, so the source is still in use
  // while the export writes. That matters when both paths are the same.
  return ExportRecordset(*Open(from)->SearchAll(), to);
}

TEST(Export, GdalReadsBackEveryKindOfShape) {
  const std::pair<ShapeType, Parts> kinds[] = {
      {mcPointShape, {{{0, 0}}}},
      {mcMultiPointShape, {{{0, 0}, {3, 4}, {5, 1}}}},
      {mcLineShape, {{{0, 0}, {3, 4}}, {{5, 5}, {6, 7}, {8, 9}}}},
      {mcPolygonShape, {Square(0, 9), Hole(2, 3), Square(20, 21)}},
  };
  const TempFolder folder;
  for (const auto& [type, parts] : kinds) {
    const Parts other = {type == mcPointShape ? Chain{{30, 30}} : Square(25, 30)};
    // The second row has no shape and the third no value, so the copy must keep both rows without
    // shifting those after them.
    const std::string original =
        WriteShapefile(folder / "in.shp", type, {{"NAME"}}, {{parts, {"a"}}, {{}, {"b"}}, {other}});
    // The extension given is replaced: "out.any" becomes "out.shp" and its companions.
    ASSERT_TRUE(Export(original, folder / "out.any"));

    const GdalFile copy(folder / "out.shp");
    // Left, top, right, bottom. The first shape of each kind reaches down to 0 and the other up to
    // 30, so the row without a shape must add nothing.
    EXPECT_EQ(copy.extent, (DRect{0, 30, 30, 0}));
    ASSERT_EQ(copy.rows.size(), 3u);
    EXPECT_EQ(copy.rows[0].parts, parts);
    EXPECT_EQ(copy.rows[1].parts, Parts{});
    EXPECT_EQ(copy.rows[1].values, Texts{"b"});
    EXPECT_EQ(copy.rows[2].parts, other);
    EXPECT_EQ(ReadFile(folder / "out.shp"), ReadFile(original));  // As shapelib writes it.
    EXPECT_EQ(ReadFile(folder / "out.shx"), ReadFile(folder / "in.shx"));
  }
}

TEST(Export, OverItsOwnSourceLosesNothing) {
  const TempFolder folder;
  const std::string path = CopyExample("countries", folder.path());
  // Read in full before the export, which replaces these very files.
  const GdalFile before(path);
  Texts names = folder.Names();
  names.insert(names.begin(), "countries.cpg");  // It names the code page of the texts.
  ASSERT_TRUE(Export(path, path));
  // Besides the new ".cpg", no name may be added, so a working file left behind would fail here.
  EXPECT_EQ(folder.Names(), names);

  const GdalFile after(path);
  ASSERT_EQ(after.rows.size(), before.rows.size());
  for (std::size_t i = 0; i < after.rows.size(); ++i) {
    EXPECT_EQ(after.rows[i].parts, before.rows[i].parts);
    EXPECT_EQ(after.rows[i].values, before.rows[i].values);
  }
}

/// A shapefile of one point named "Neuchâtel", as GDAL writes it with these creation options.
std::string WriteWithGdal(const std::string& path, const char* encoding) {
  RegisterOGRShape();
  const GDALDatasetUniquePtr file(GetGDALDriverManager()
                                      ->GetDriverByName("ESRI Shapefile")
                                      ->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  // A null encoding makes the list end at once, so GDAL uses its default.
  const char* options[] = {encoding, nullptr};
  OGRLayer& layer = *file->CreateLayer("a", nullptr, wkbPoint, const_cast<char**>(options));
  OGRFieldDefn field("name", OFTString);
  Require(layer.CreateField(&field) == OGRERR_NONE);
  OGRFeature feature(layer.GetLayerDefn());
  feature.SetField(0, "Neuch\u00E2tel");
  OGRPoint point(1, 2);
  feature.SetGeometry(&point);
  Require(layer.CreateFeature(&feature) == OGRERR_NONE);
  // The dataset closes as the function returns, so the file is complete when the caller gets its
  // path.
  return path;
}

// GDAL and other readers recode a table's texts by its ".cpg", or else by its language driver. An
// export keeps the mark of a source whose bytes it copies, and names the code page otherwise.
TEST(Export, MarksTheCodePageOfItsTextsAsGdalReadsThem) {
  const TempFolder folder;
  const std::string latin1 =
      WriteMapInfoTable(folder / "latin1.tab", {"name Char(20)"}, "Point 1 2\n", "Neuch\xE2tel\n");
  const std::string header = ReadFile(latin1);
  // The table is written with a neutral character set; naming Windows Latin 1 instead tells the
  // reader how to take the single byte E2.
  WriteFile(latin1, std::string(header).replace(header.find("Neutral"), 7, "WindowsLatin1"));
  const struct {
    std::string source;
    int language_driver;
    std::string code_page;  ///< The text of the export's ".cpg", "none" without one.
  } cases[] = {
      {WriteWithGdal(folder / "default.shp", nullptr), 87, "none"},
      {WriteWithGdal(folder / "utf8.shp", "ENCODING=UTF-8"), 0, "UTF-8"},
      {WriteWithGdal(folder / "cp1252.shp", "ENCODING=CP1252"), 0, "CP1252"},
      {WriteTable(folder, {{"name"}}, {{"Neuch\u00E2tel"}}), 0, "UTF-8"},
      {latin1, 0, "UTF-8"},
  };
  for (const auto& [source, language_driver, code_page] : cases) {
    SCOPED_TRACE(source);
    // The first case expects no ".cpg", so this file has to be removed and not merely overwritten.
    // If it stayed, GDAL would recode the texts by the wrong code page.
    WriteFile(folder / "export.cpg", "ISO-8859-5");  // Left by an older export.
    ASSERT_TRUE(Export(source, folder / "export.shp"));
    // Byte 29 of the table's header is its language driver. The cast keeps a value above 127 from
    // turning negative.
    EXPECT_EQ(BYTE(ReadFile(folder / "export.dbf").at(29)), language_driver);
    const bool has_cpg = std::filesystem::exists(folder / "export.cpg");
    EXPECT_EQ(has_cpg ? ReadFile(folder / "export.cpg") : "none", code_page);
    EXPECT_EQ(GdalFile(folder / "export.shp").rows.at(0).values, Texts{"Neuch\u00E2tel"});
  }
}

TEST(Export, KeepsValuesAndLeavesOutTheShapeField) {
  const TempFolder folder;
  // The 18 digits of BIG are more than a double can hold exactly, so the value must not pass
  // through one on its way.
  const std::string path = WriteTable(
      folder,
      {{"Shp_Data"}, {"BIG", 'N', 18}, {"SIZE", 'N', 8, 2}, {"OPEN", 'L', 1}, {"DAY", 'D', 8}},
      {{"bytes", "900719925474099301", "-2.5", "T", "20010305"}});
  ASSERT_TRUE(Export(path, folder / "out"));
  const GdalFile copy(folder / "out.shp");
  EXPECT_EQ(copy.rows[0].values, (Texts{"900719925474099301", "-2.50", "T", "20010305"}));
  EXPECT_EQ(copy.columns[0].name, "BIG");
  // With the shape field left out, DAY is column 3. Its date is expected as text in a character
  // field.
  EXPECT_EQ(copy.columns[3].type, 'C');
}

TEST(Export, KeepsTheShapesOfRecordsWithoutOtherFields) {
  const TempFolder folder;
  // Without the shape field no column is left, yet the two records must still be written and found
  // again under their ids.
  ASSERT_TRUE(Export(WriteTable(folder, {{"SHP_DATA"}}, {{"a"}, {"b"}}), folder / "out"));
  EXPECT_EQ(GdalFile(folder / "out.shp").rows.size(), 2u);
  EXPECT_EQ(IdsOf(Open(folder / "out.shp")->SearchAll()), (Ids{0, 1}));
}

TEST(Export, CutsTextAndDecimalsButNeverAWholeNumber) {
  const TempFolder folder;
  // Writes one value into a field 5 wide and gives back its stored bytes, or "failed" if that
  // throws.
  const auto stored = [&](FieldType type, const auto& write) {
    return TryOr("failed", [&] {
      CDbfWriter writer(folder / "a");
      writer.AddField({"A", type, 5, type == mcDouble ? 3 : 0});
      write(writer);
      writer.Close();
      writer.Commit();
      // The header takes 32 + 32 + 1 bytes and the deletion mark one more, so the value starts at
      // 66.
      return ReadFile(folder / "a.dbf").substr(66, 5);
    });
  };
  // Decimals are cut, not rounded: 123.25 becomes "123.250", then "123.2". For -123.5 the cut
  // would end at the point, which goes too, and a blank fills the front. The six digits of 123456
  // cannot be shortened without changing the number, so it fails.
  const std::pair<double, std::string> doubles[] = {{1.5, "1.500"},     {123.25, "123.2"},
                                                    {-123.5, " -123"},  {12345.25, "12345"},
                                                    {123456, "failed"}, {kNaN, "failed"}};
  for (const auto& test : doubles) {
    EXPECT_EQ(stored(mcDouble, [&](CDbfWriter& to) { to.WriteDouble(0, 0, test.first); }),
              test.second);
  }
  const std::pair<Variant, std::string> integers[] = {
      {Variant(-1234), "-1234"}, {Variant::Null(), "    0"}, {Variant(-12345), "failed"}};
  for (const auto& test : integers) {
    EXPECT_EQ(stored(mcInteger, [&](CDbfWriter& to) { to.WriteInteger(0, 0, test.first); }),
              test.second);
  }
  // In UTF-8 "é" takes two bytes, and a cut after five would split it, so all of it goes and a
  // blank fills its place. The stray byte B0 belongs to no character, so the "e" before it stays.
  const std::pair<std::string, std::string> texts[] = {
      {"abcdefg", "abcde"}, {"abcdé", "abcd "}, {"abcde\xB0", "abcde"}};
  for (const auto& test : texts) {
    EXPECT_EQ(stored(mcChar, [&](CDbfWriter& to) { to.WriteString(0, 0, test.first); }),
              test.second);
  }
}

TEST(Export, FailureLeavesOlderFilesAsTheyWere) {
  const TempFolder sources, folder;
  const std::string old = CopyExample("cities", folder.path());
  // Leaves the name free for the obstacles below, and lets the final check of names catch a table
  // that a failed export left behind.
  std::filesystem::remove(folder / "cities.dbf");
  const Texts names = folder.Names();

  // A source without records makes the export fail, as does one with a memo field in the next
  // line.
  EXPECT_FALSE(Export(WriteTable(sources, {{"A"}}, {}), old));
  EXPECT_FALSE(Export(WriteTable(sources, {{"MEMO", 'M', 10}}, {{"1"}}), old));
  const std::string path = WriteTable(sources, {{"A"}}, {{"1"}, {"2"}});
  EXPECT_FALSE(Export(path, folder / "missing/out.shp"));
  // What is not a regular file is no older file to replace, and stops all three.
  const std::pair<const char*, std::function<void(const std::string&)>> kObstacles[] = {
      {"cities.dbf", [](auto& at) { std::filesystem::create_directory(at); }},
      {"cities.shx", [](auto& at) { std::filesystem::create_symlink("cities.shp", at); }},
      {"cities.dbf", [](auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); }},
  };
  for (const auto& [name, make] : kObstacles) {
    const std::string at = folder / name;
    const bool existed = std::filesystem::exists(at);
    // An obstacle needs the name for itself, so the real file waits under another and is put back
    // afterwards; otherwise the names compared at the end would differ.
    if (existed) std::filesystem::rename(at, folder / "aside");
    make(at);
    EXPECT_FALSE(Export(path, old)) << name;
    std::filesystem::remove(at);
    if (existed) std::filesystem::rename(folder / "aside", at);
  }
  std::filesystem::resize_file(path, 140);  // The second record is cut short.
  EXPECT_FALSE(Export(path, old));

  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(ReadFile(old), ReadFile(SourcePath("examples/data/cities.shp")));
}

TEST(Export, LeavesAReadOnlyFileAsItIs) {
  const TempFolder folder;
  const std::string path = WriteTable(folder, {{"A"}}, {{"1"}});
  const std::string out = folder / "out.shp";
  WriteFile(out, "older");
  // On POSIX a rename can replace a file that is itself read-only, so these permissions alone
  // would not stop an export that replaces files by renaming.
  std::filesystem::permissions(out, std::filesystem::perms(0444));
  EXPECT_FALSE(Export(path, out));
  EXPECT_EQ(ReadFile(out), "older");
  EXPECT_EQ(std::filesystem::status(out).permissions(), std::filesystem::perms(0444));
}

}  // namespace
}  // namespace orvane::test
