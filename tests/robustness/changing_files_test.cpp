#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>

#include "data/index/spatial_index.h"
#include "server/conversions.h"
#include "tests/robustness/page.h"
#include "tests/robustness/web_site.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {
namespace {

// A page that keeps its map from request to request, and one that makes a new map for each: what
// both show of the countries, in full view and in a window, and what their searches and records
// give.
constexpr std::string_view kScript = R"(
Function Opened(file)
  NewMap.Width = 160
  map.Height = 90
  map.ImageFormat = mcPNG
  Check map.AddLayer(file)
  map.Layer(0).LabelField = "name"
  map.Layer(0).ShowLabels = True
  Set Opened = map
End Function

Function SouthAmerica()
  Set SouthAmerica = Fresh("Rectangle")
  SouthAmerica.Left = -82
  SouthAmerica.Top = 13
  SouthAmerica.Right = -34
  SouthAmerica.Bottom = -56
End Function

Function Whole(shown)
  shown.ZoomFull
  Whole = shown.Image
End Function

Function Window(shown)
  shown.Extent = SouthAmerica()
  Window = shown.Image
End Function

Function Listed(records)
  Listed = records.RecordCount & ":"
  Do While Not records.EOF
    Listed = Listed & " " & records.FeatureID & " " & records("name")
    records.MoveNext
  Loop
End Function

Function Found(shown)
  Dim records
  Set records = shown.Layer(0).SearchShape(SouthAmerica(), mcIntersect, "")
  Found = shown.Layer(0).Extent.Left & " " & shown.Layer(0).Extent.Top & " " & _
      records.Shape.Extent.Left & " " & Listed(records)
End Function

Function Near(shown)
  Dim records, i
  Set records = shown.Layer(0).SearchByDistance(Spot(-60, -15), 500)
  Near = records.RecordCount & ":"
  For i = 1 To 30
    If records.EOF Then Exit For
    Near = Near & " " & records.FeatureID & " " & records("name")
    records.MoveNext
  Next
End Function

Function African(shown)
  African = Listed(shown.Layer(0).SearchExpression("continent = " & Chr(34) & "Africa" & Chr(34)))
End Function

Function Styled(file)
  Set Styled = Opened(file)
  Styled.Layer(0).LabelExpression = "UCase(name) & iso_a3"
  With Styled.Layer(0).Renderer.Add()
    .Expression = "pop_est > 100000000"
    .Symbol.FillColor = RGB(0, 160, 0)
  End With
End Function

' A search's records, three of them read now.
Function Searched(shown)
  Set Searched = shown.Layer(0).SearchShape(SouthAmerica(), mcIntersect, "")
  Searched.MoveNext
  Searched.MoveNext
End Function

' The records that are left, read after another request has looked at the layer: each as
' "|id=name", until they end or fail.
Function Rest(shown, records)
  Dim looked, i
  looked = shown.Layer(0).Extent.Left
  On Error Resume Next
  For i = 1 To 500
    If records.EOF Or Err.Number <> 0 Then Exit For
    Rest = Rest & "|" & records.FeatureID & "=" & records("name")
    If Err.Number <> 0 Then Exit For
    records.MoveNext
  Next
End Function

Function FirstRecords(shown)
  Dim records, i
  Set records = shown.Layer(0).Recordset
  For i = 1 To 5
    FirstRecords = FirstRecords & " " & records.FeatureID & " " & records("name") & " " & _
        records.Shape.Extent.Left
    records.MoveNext
  Next
End Function
)";

/// A shapefile's three files.
struct Shapefile {
  std::string shp, shx, dbf;
};

const char* const kExtensions[] = {".shp", ".shx", ".dbf"};

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

void PutBigEndian(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 3; i >= 0; --i, value >>= 8) bytes[offset + i] = static_cast<char>(value & 0xFF);
}

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  }
  return value;
}

/// The records of `original` in the order given, each as often as it is given, under the same
/// headers.
Shapefile Reordered(const Shapefile& original, const std::vector<int>& order) {
  Shapefile result{original.shp.substr(0, 100), original.shx.substr(0, 100), ""};
  for (const int index : order) {
    const std::uint32_t offset = BigEndianAt(original.shx, 100 + 8 * index) * 2;
    const std::uint32_t words = BigEndianAt(original.shx, 104 + 8 * index);
    std::string entry(8, '\0');
    PutBigEndian(entry, 0, static_cast<std::uint32_t>(result.shp.size() / 2));
    PutBigEndian(entry, 4, words);
    result.shx += entry;
    std::string record = original.shp.substr(offset, 8 + 2 * std::size_t{words});
    PutBigEndian(record, 0, static_cast<std::uint32_t>(result.shx.size() / 8 - 12));
    result.shp += record;
  }
  PutBigEndian(result.shp, 24, static_cast<std::uint32_t>(result.shp.size() / 2));
  PutBigEndian(result.shx, 24, static_cast<std::uint32_t>(result.shx.size() / 2));

  const std::uint32_t header = LittleEndianAt(original.dbf, 8, 2);
  const std::uint32_t length = LittleEndianAt(original.dbf, 10, 2);
  result.dbf = original.dbf.substr(0, header);
  for (int i = 0; i < 4; ++i) result.dbf[4 + i] = static_cast<char>(order.size() >> (8 * i));
  for (const int index : order) result.dbf += original.dbf.substr(header + length * index, length);
  result.dbf += '\x1A';
  return result;
}

/// Overwrites the file where it is, as an editor saving in place does, and makes it as long as the
/// bytes.
void WriteInPlace(const std::string& path, const std::string& bytes) {
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file << bytes << std::flush);
  }
  std::filesystem::resize_file(path, bytes.size());
}

/// The bytes of an image.
std::string Bytes(const Variant& image) {
  const auto bytes = VariantBytes(image);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

/// The table with a text field "extra" in front of the others, as a new version of a table may
/// have.
std::string WithFieldInFront(const std::string& dbf) {
  const std::uint32_t count = LittleEndianAt(dbf, 4, 4);
  const std::uint32_t header = LittleEndianAt(dbf, 8, 2);
  const std::uint32_t length = LittleEndianAt(dbf, 10, 2);
  std::string result = dbf.substr(0, 32);
  result[8] = static_cast<char>((header + 32) & 0xFF),
  result[9] = static_cast<char>((header + 32) >> 8);
  result[10] = static_cast<char>((length + 4) & 0xFF),
  result[11] = static_cast<char>((length + 4) >> 8);
  std::string field(32, '\0');
  field.replace(0, 5, "extra");
  field[11] = 'C';
  field[16] = 4;
  result += field + dbf.substr(32, header - 32);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string record = dbf.substr(header + length * i, length);
    result += record.substr(0, 1) + "abcd" + record.substr(1);
  }
  return result + '\x1A';
}

void WriteInPlace(const std::string& title, const Shapefile& files) {
  WriteInPlace(title + ".shp", files.shp);
  WriteInPlace(title + ".shx", files.shx);
  WriteInPlace(title + ".dbf", files.dbf);
}

class ChangingFiles : public testing::Test {
 protected:
  ChangingFiles() {
    CopyExample("countries", folder_.path());
    original_ = {ReadFile(title_ + ".shp"), ReadFile(title_ + ".shx"), ReadFile(title_ + ".dbf")};
    count_ = static_cast<int>((original_.shx.size() - 100) / 8);
  }

  /// Writes the files beside the old ones and renames each onto its old one, as a site that
  /// publishes new data does.
  void Replace(const Shapefile& files) const {
    const std::string pending = folder_ / "pending";
    for (const auto& [extension, bytes] :
         {std::pair{".shp", files.shp}, {".shx", files.shx}, {".dbf", files.dbf}}) {
      WriteFile(pending + extension, bytes);
      std::filesystem::rename(pending + extension, title_ + extension);
    }
  }

  std::vector<int> Order(int first, int last, int step = 1) const {
    std::vector<int> order;
    for (int i = first; step > 0 ? i <= last : i >= last; i += step) order.push_back(i);
    return order;
  }

  /// What a map shows and answers, in the order of a page that draws the full view first: texts,
  /// and the bytes of images.
  std::vector<std::string> Shown(const Variant& shown) const {
    std::vector<std::string> answers;
    for (const char* step : {"Whole", "FirstRecords", "Window", "Found", "Near", "African"}) {
      const Variant answer = page_.Run(step, {shown});
      const auto bytes = VariantBytes(answer);
      answers.push_back(
          step + (": " + (bytes ? std::string(bytes->begin(), bytes->end()) : ToText(answer))));
    }
    return answers;
  }

  /// The kept map, which has already drawn and searched the files as they were, shows what a new
  /// map shows after each change, at once and once the files have settled.
  void ExpectKeptMapFollows(const std::vector<std::function<void()>>& changes) {
    SettleFolder(folder_.path());  // So that the kept map has its directories of the original.
    const Variant kept = page_.Run("Opened", {CStringToVariant(path_)});
    const std::vector<std::string> before = Shown(kept);
    for (std::size_t step = 0; step < changes.size(); ++step) {
      SCOPED_TRACE("change " + std::to_string(step));
      changes[step]();
      for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled" : "just changed");
        if (settled) SettleFolder(folder_.path());
        const std::vector<std::string> expected =
            Shown(page_.Run("Opened", {CStringToVariant(path_)}));
        const std::vector<std::string> answers = Shown(kept);
        EXPECT_NE(expected, before);
        for (std::size_t i = 0; i < expected.size(); ++i) {
          if (expected[i].find("PNG") != std::string::npos) {
            EXPECT_TRUE(answers[i] == expected[i]) << expected[i].substr(0, expected[i].find(':'));
          } else {
            EXPECT_EQ(answers[i], expected[i]);
          }
        }
      }
    }
  }

  const WebSite& site_ =
      WebSite::Get();  // Registers the library that the page's objects come from.
  const TempFolder folder_;
  const std::string title_ = folder_ / "countries";
  const std::string path_ = title_ + ".shp";
  const Page page_{folder_ / "", kScript};
  Shapefile original_;
  int count_;
};

TEST_F(ChangingFiles, KeptMapShowsWhatANewMapShowsAfterTheyAreRewrittenInPlace) {
  ExpectKeptMapFollows(
      {[&] { WriteInPlace(title_, Reordered(original_, Order(count_ - 1, 0, -1))); },
       [&] {
         std::vector<int> more = Order(0, count_ - 1);
         for (int i = 0; i < 20; ++i) more.push_back(i * 7);
         WriteInPlace(title_, Reordered(original_, more));
       },
       [&] { WriteInPlace(title_, Reordered(original_, Order(count_ / 2, count_ - 1))); }});
}

// As `cp -p`, `rsync -t` and `tar` leave them: rewritten in place with their old times put back.
TEST_F(ChangingFiles, KeptMapShowsWhatANewMapShowsWhenTheOldTimesArePutBack) {
  const auto rewrite = [&](const std::vector<int>& order) {
    std::vector<std::filesystem::file_time_type> times;
    for (const char* extension : kExtensions) {
      times.push_back(std::filesystem::last_write_time(title_ + extension));
    }
    WriteInPlace(title_, Reordered(original_, order));
    for (int i = 0; const char* extension : kExtensions) {
      std::filesystem::last_write_time(title_ + extension, times[i++]);
    }
  };
  std::vector<int> swapped = Order(0, count_ - 1);
  std::swap(swapped[0], swapped[150]);
  ExpectKeptMapFollows({[&] { rewrite(Order(count_ - 1, 0, -1)); }, [&] { rewrite(swapped); }});
}

TEST_F(ChangingFiles, KeptMapShowsWhatANewMapShowsAfterTheyAreReplacedByRenaming) {
  ExpectKeptMapFollows({[&] { Replace(Reordered(original_, Order(count_ - 1, 0, -1))); },
                        [&] { Replace(Reordered(original_, Order(0, count_ / 3))); }});
}

// An index left behind by its data, or rewritten or removed under the map, gives no boxes of
// another version.
TEST_F(ChangingFiles, KeptMapShowsWhatANewMapShowsAfterItsIndexChanges) {
  ASSERT_TRUE(BuildSpatialIndex(path_, 6));
  const std::string index = title_ + ".stx";
  const TempFolder elsewhere;
  const Shapefile reversed = Reordered(original_, Order(count_ - 1, 0, -1));
  WriteFile(elsewhere / "countries.shp", reversed.shp);
  WriteFile(elsewhere / "countries.shx", reversed.shx);
  WriteFile(elsewhere / "countries.dbf", reversed.dbf);
  ASSERT_TRUE(BuildSpatialIndex(elsewhere / "countries.shp", 6));
  ExpectKeptMapFollows(
      {[&] {
         // The old index, by its time still current for the rewritten data.
         WriteInPlace(title_, reversed);
         std::filesystem::last_write_time(
             index, std::filesystem::last_write_time(path_) + std::chrono::hours(1));
       },
       [&] {
         WriteInPlace(index, ReadFile(elsewhere / "countries.stx"));
         std::filesystem::last_write_time(
             index, std::filesystem::last_write_time(path_) + std::chrono::hours(1));
         WriteInPlace(title_, Reordered(original_, Order(0, count_ - 1)));
         std::filesystem::last_write_time(
             index, std::filesystem::last_write_time(path_) + std::chrono::hours(1));
       },
       [&] { std::filesystem::remove(index); }});
}

// Labels and colours come from expressions over the fields, which are compiled again when a table
// with other fields takes the old one's place.
TEST_F(ChangingFiles, KeptMapLabelsAndColoursByTheFieldsOfItsNewTable) {
  SettleFolder(folder_.path());
  const Variant kept = page_.Run("Styled", {CStringToVariant(path_)});
  const Variant before = page_.Run("Whole", {kept});
  const std::string pending = folder_ / "pending.dbf";
  WriteFile(pending, WithFieldInFront(original_.dbf));
  std::filesystem::rename(pending, title_ + ".dbf");
  for (const bool settled : {false, true}) {
    SCOPED_TRACE(settled ? "settled" : "just changed");
    if (settled) SettleFolder(folder_.path());
    const Variant expected = page_.Run("Whole", {page_.Run("Styled", {CStringToVariant(path_)})});
    EXPECT_TRUE(Bytes(expected) == Bytes(before));
    EXPECT_TRUE(Bytes(page_.Run("Whole", {kept})) == Bytes(expected));
  }
}

/// "|id=name" as `Rest` lists them, into pairs.
std::set<std::string> Pairs(const std::string& listed) {
  std::set<std::string> pairs;
  for (std::size_t at = listed.find('|'); at != std::string::npos;) {
    const std::size_t next = listed.find('|', at + 1);
    pairs.insert(listed.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  return pairs;
}

// A recordset that goes on while its layer takes up files renamed onto the old, or cut short, reads
// records of one version as they are, or ends: never another's records in the place of those that
// its search found, nor ones that the search did not find.
TEST_F(ChangingFiles, RecordsetReadsOneVersionOrEndsWhileItsLayerReopens) {
  const std::function<void()> changes[] = {
      [&] { Replace(Reordered(original_, Order(count_ - 1, 0, -1))); },
      [&] { Replace(Reordered(original_, Order(0, count_ / 2))); },
      [&] { WriteInPlace(title_, Reordered(original_, Order(count_ / 2, count_ - 1))); }};
  for (std::size_t step = 0; step < std::size(changes); ++step) {
    SCOPED_TRACE("change " + std::to_string(step));
    Replace(original_);
    SettleFolder(folder_.path());
    const Variant kept = page_.Run("Opened", {CStringToVariant(path_)});
    const std::set<std::string> old_pairs =
        Pairs(ToText(page_.Run("Rest", {kept, page_.Run("Searched", {kept})})));
    ASSERT_GT(old_pairs.size(), 5u);
    const Variant records = page_.Run("Searched", {kept});
    changes[step]();
    const Variant fresh = page_.Run("Opened", {CStringToVariant(path_)});
    const std::set<std::string> new_pairs =
        Pairs(ToText(page_.Run("Rest", {fresh, page_.Run("Searched", {fresh})})));
    const std::set<std::string> rest = Pairs(ToText(page_.Run("Rest", {kept, records})));
    EXPECT_TRUE(std::ranges::includes(old_pairs, rest) || std::ranges::includes(new_pairs, rest))
        << ToText(page_.Run("Rest", {kept, page_.Run("Searched", {kept})}));
  }
}

}  // namespace
}  // namespace orvane::test
