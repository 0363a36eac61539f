/*
 * Encodes geometries to the bytes of shapefile records, decodes such bytes again and compares
 * parts, types and extents on both sides. Most tests take the valid record of ThreeRings and spoil
 * one field with Patched, so the offsets below have to agree with the layout that EncodeShapeData
 * writes. Decoding is tried both from a variant and from a file. Several tests load into a record
 * that already holds something, since a load has to replace the old contents.
 */
#include "geometry/shape_data.h"

#include "geometry/shape.h"
#include "tests/geometry/figures.h"
#include "tests/support/allocations/allocations.h"
#include "tests/support/files.h"

namespace orvane::test {
namespace {

using Bytes = std::vector<BYTE>;

constexpr std::size_t kFirstRecordAt = 100;  // In a shapefile.

// Where a line's or polygon's record has its fields.
constexpr std::size_t kLengthAt = 4, kCodeAt = 8, kPartCountAt = 44, kPointCountAt = 48;
// Part starts are four bytes each from offset 52 on, so the second is at 52 + 4 = 56 and the third
// at 60.
constexpr std::size_t kSecondStartAt = 56, kThirdStartAt = 60;

// The span from VariantBytes only views the variant's memory, so the variant has to be a named
// local that outlives the copy. A variant without bytes gives an empty vector.
Bytes Encode(const IGeometry& geometry) {
  const Variant data = EncodeShapeData(geometry);
  const auto bytes = VariantBytes(data).value_or(std::span<const BYTE>());
  return {bytes.begin(), bytes.end()};
}

// Writes the value in the machine's own byte order, so a caller has to swap it for the big-endian
// length field. The argument is a copy, and offset + 4 must not exceed its size, which is not
// checked.
Bytes Patched(Bytes bytes, std::size_t offset, LONG value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
  return bytes;
}

Bytes ThreeRings() { return Encode(*Area({Square(0, 10), Hole(1, 2), Hole(3, 4)})); }

TEST(ShapeData, EveryRecordOfARealShapefileIsWrittenBackByteForByte) {
  for (const auto& [name, count] : {std::pair{"countries", 177}, {"cities", 243}}) {
    const std::string path = SourcePath("examples/data/" + std::string(name) + ".shp");
    CBufferedFile file(CFile::Open(path));
    file.Seek(kFirstRecordAt);
    CShapeRecord record;
    ByteWriter written;
    for (LONG number = 1; number <= count; ++number) {
      // Each load leaves the file at the next record, and the same record object is filled again
      // every time.
      record.LoadRecord(file);
      const auto copy = CreateShapeFromGeometry(record);
      WriteShapeRecord(written, copy->GetGeometry(), number, record.Extent());
    }
    // The comparison runs to the end of the file, so a missing record or a surplus byte fails too.
    EXPECT_TRUE(AsText(written.bytes()) == ReadFile(path).substr(kFirstRecordAt)) << name;
  }
}

TEST(ShapeData, APointIsTwentyEightBytesAndAnyOtherNumberOfPointsTwelve) {
  // The length is big-endian and counts 16-bit words without the 8-byte header: 10 words are 20
  // bytes, a 4-byte code and two doubles of 8.
  EXPECT_EQ(Encode(*Dot(1, -2)), (Bytes{0, 0, 0, 1, 0,    0,    0, 10, 1, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0xF0, 0x3F, 0, 0,  0, 0, 0, 0, 0, 0xC0}));
  const Bytes header = {0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 0};
  EXPECT_EQ(Encode(*MakeFigure(mcPointShape, {{{1, 1}, {2, 2}}})), header);
  EXPECT_EQ(Encode(CShapeRecord()), header);
}

TEST(ShapeData, AMultipointIsOnePartOfAllItsPoints) {
  const Bytes bytes = Encode(*MakeFigure(mcMultiPointShape, {{{1, 2}}, {{3, 4}, {5, 0}}}));
  // The 36 bytes are a box of four doubles and a point count. There is no part table, which is why
  // the two parts come back as one.
  EXPECT_EQ(bytes.size(), 12 + 36 + 3 * 16);
  const auto record = DecodeShapeData(Variant::Bytes(bytes));
  EXPECT_EQ(record->GetShapeType(), mcMultiPointShape);
  EXPECT_EQ(PartsOf(*record), (std::vector<Chain>{{{1, 2}, {3, 4}, {5, 0}}}));
  EXPECT_EQ(record->Extent(), (DRect{1, 4, 5, 0}));
}

TEST(ShapeData, WhatCouldNotBeReadBackIsNotWritten) {
  // An empty last part would start at the point count, and a start like that is refused on
  // reading. An empty first part merely shares its start with the next one.
  EXPECT_EQ(EncodeShapeData(*Area({Square(0, 1), {}})).vt, VT_EMPTY);
  for (const Figure& figure : {Line({}), Lines({}), Lines({{}, {{1, 1}}})}) {
    EXPECT_EQ(PartsOf(*DecodeShapeData(EncodeShapeData(*figure))), PartsOf(*figure));
  }
}

TEST(ShapeData, ZAndMCodesAreReadAsPlainAndOthersAsNull) {
  const std::pair<LONG, ShapeType> cases[] = {
      {11, mcPointShape}, {23, mcLineShape}, {15, mcPolygonShape}, {28, mcMultiPointShape},
      {0, kNullShape},    {31, kNullShape},  {-5, kNullShape},     {4, kNullShape}};
  for (const auto& [code, type] : cases) {
    // Only the code changes, the body stays that of a polygon. Read as a multipoint, it takes the
    // 3 at offset 44, the part count, as its number of points.
    const auto record = DecodeShapeData(Variant::Bytes(Patched(ThreeRings(), kCodeAt, code)));
    EXPECT_EQ(record->GetShapeType(), type) << code;
    EXPECT_EQ(record->Extent().IsEmpty(), type == kNullShape) << code;
    EXPECT_EQ(record->GetPartCount() == 0, type == kNullShape) << code;
  }
}

TEST(ShapeData, ALyingRecordIsRefusedBeforeMemoryIsTakenForIt) {
  constexpr LONG kMost = std::numeric_limits<LONG>::max();
  // With five points to a ring the true length is (44 + 3 * 4 + 15 * 16) / 2 = 148 words, so 147
  // cuts into the last point. A count of 1 << 28 points needs 2^32 bytes, which wraps to 0 in 32
  // bits. A second start of 11 lies behind the third, 10, and a third start of 15 equals the point
  // count.
  const std::pair<std::size_t, LONG> lies[] = {
      {kLengthAt, ByteSwap(kMost)}, {kLengthAt, -1},      {kLengthAt, ByteSwap(1)},
      {kLengthAt, ByteSwap(147)},   {kPartCountAt, -1},   {kPartCountAt, kMost},
      {kPointCountAt, -1},          {kPointCountAt, 16},  {kPointCountAt, 1 << 28},
      {kSecondStartAt, -1},         {kSecondStartAt, 11}, {kThirdStartAt, 15},
  };
  const TempFolder folder;
  for (const auto& [offset, value] : lies) {
    SCOPED_TRACE(testing::Message() << value << " at " << offset);
    const Bytes bytes = Patched(ThreeRings(), offset, value);
    EXPECT_EQ(DecodeShapeData(Variant::Bytes(bytes)), nullptr);

    CShapeRecord record;
    // Filled first, so that the null type expected below can only come from the failed load.
    record.LoadRecord(ThreeRings());
    WriteFile(folder / "record", AsText(bytes));
    CBufferedFile file(CFile::Open(folder / "record"));
    EXPECT_LT(BytesAllocatedBy([&] { EXPECT_ANY_THROW(record.LoadRecord(file)); }), 1000);
    EXPECT_EQ(record.GetShapeType(), kNullShape);
  }
}

TEST(ShapeData, WhatIsNoWholeRecordLeavesAShapeUnchanged) {
  const auto shape = CreateShapeFromGeometry(*Line({{1, 2}, {3, 4}}));
  const Bytes before = Encode(shape->GetGeometry());
  const Bytes whole = ThreeRings();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(shape->put_ShapeData(Variant::Bytes(std::span(whole).first(size))), S_OK);
  }
  Variant not_bytes = Variant::Bytes(whole);
  // The array is the same, but its elements are now labelled as signed, which is not accepted as
  // bytes.
  not_bytes.vt = VT_ARRAY | VT_I1;
  shape->put_ShapeData(not_bytes);
  shape->put_ShapeData(Variant(u"text"));
  EXPECT_EQ(Encode(shape->GetGeometry()), before);
}

TEST(ShapeRecord, LoadsFromAnyAlignmentWithoutAllocatingOnceWarm) {
  Bytes shifted = Encode(*Line({{1, 2}, {3, 4}}));
  // The extra byte in front moves every field off its alignment. The one at the end stays in the
  // span, so surplus bytes after a record are accepted.
  shifted.insert(shifted.begin(), 0);
  shifted.push_back(0);
  CShapeRecord record;
  // Three rings need more room than the line, so the next load finds its buffers large enough.
  record.LoadRecord(ThreeRings());
  EXPECT_EQ(BytesAllocatedBy([&] { record.LoadRecord(std::span(shifted).subspan(1)); }), 0);
  EXPECT_EQ(PartsOf(record), (std::vector<Chain>{{{1, 2}, {3, 4}}}));
}

TEST(ShapeRecord, ReadFromAFileKeepsItsPointsWhenAPartIsAdded) {
  const TempFolder folder;
  // Part counts even and odd put the points at either alignment in the file.
  for (const Figure& figure : {Area({Square(0, 10), Hole(1, 2)}), Area({Square(0, 10)}),
                               MakeFigure(mcMultiPointShape, {{{1, 2}, {3, 4}}})}) {
    // Points start at 52 + 4 * parts, so at 60 for two parts and 56 for one, while a multipoint's
    // start at 48.
    WriteFile(folder / "record", AsText(Encode(*figure)));
    CBufferedFile file(CFile::Open(folder / "record"));
    CShapeRecord record;
    record.LoadRecord(file);
    std::vector<Chain> parts = PartsOf(*figure);
    EXPECT_EQ(PartsOf(record), parts);
    record.AddPart(Chain{{5, 0}});
    if (record.GetShapeType() == mcMultiPointShape) {
      parts.front().push_back({5, 0});
    } else {
      parts.push_back({{5, 0}});
    }
    EXPECT_EQ(PartsOf(record), parts);
  }
}

TEST(ShapeRecord, IsBuiltPartByPartOverWhatItHeld) {
  CShapeRecord record;
  record.LoadRecord(ThreeRings());
  for (const ShapeType type : {mcLineShape, mcMultiPointShape}) {
    // The second round resets a record that still holds the parts built in the first.
    record.Reset(type);
    record.AddPart(Chain{{1, 2}, {3, 4}});
    record.AddPart(Chain{{5, 0}});
    EXPECT_EQ(Encode(record), Encode(*MakeFigure(type, {{{1, 2}, {3, 4}}, {{5, 0}}})));
  }
}

}  // namespace
}  // namespace orvane::test
