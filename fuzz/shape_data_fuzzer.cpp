// The bytes of `Shape.ShapeData`: decoded, measured, searched with and encoded again.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "platform/system/byte_reader.h"

namespace orvane::fuzz {
namespace {

// Used twice: to make the seeds, and to pick the partners that a decoded shape is compared with.
constexpr ShapeType kTypes[] = {mcPointShape, mcLineShape, mcPolygonShape, mcMultiPointShape};

/// Empty for a shape that has no encoding.
std::string Encode(const ComPtr<ICShape>& shape) {
  Variant data;
  shape->get_ShapeData(&data);
  return std::string(AsText(VariantBytes(data).value_or(std::span<const BYTE>())));
}

/// A shape without parts when the bytes are refused.
ComPtr<ICShape> Decode(std::string_view bytes) {
  const auto shape = Create<ICShape>(CLSID_Shape);
  shape->put_ShapeData(Variant::Bytes(AsBytes(bytes)));
  return shape;
}

// Neither the answers nor the result codes are checked, since arbitrary shapes have no expected
// answer here.
void Compare(const ComPtr<ICShape>& a, const ComPtr<ICShape>& b) {
  VARIANT_BOOL result = VARIANT_FALSE;
  a->Contains(b.get(), &result);
  a->Intersects(b.get(), &result);
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const ShapeType type : kTypes) {
    for (const auto& parts : SampleShapes(type)) seeds.push_back(Encode(NewShape(type, parts)));
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  const auto shape = Decode(input);
  const LONG part_count = Get(shape, &ICShape::get_PartCount);
  // Both counts must be zero before the input is dropped; a shape with points but no parts goes
  // on.
  if (part_count == 0 && Get(shape, &ICShape::get_PointCount) == 0) return;
  Measure(shape);
  Compare(shape, shape);
  for (const ShapeType type : kTypes) {
    const auto other = NewShape(type, SampleShapes(type).front());
    Compare(shape, other);
    Compare(other, shape);
  }
  const std::string encoded = Encode(shape);
  // The input itself is not compared, only the encoder's own output: what it writes must decode to
  // a shape that encodes to the same bytes.
  EXPECT_EQ(Encode(Decode(encoded)), encoded);
  for (LONG part = 0; part < part_count; ++part) {
    Get(Get(shape, &ICShape::get_Part, part), &IPoints::get_Length);
  }
  // This changes the shape, so it comes after the loop that relies on part_count. The clone is
  // then encoded from what remains, which may be nothing.
  shape->RemovePart(0);
  Encode(Get(shape, &ICShape::Clone));
}

}  // namespace orvane::fuzz
