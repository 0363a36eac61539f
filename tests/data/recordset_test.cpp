/*
 * Checks how a recordset moves over a cursor, what it answers before, at and past the end, and how
 * it sums up a field. The fixture's table has two records, with points at (0, 0) and (1, 1), and
 * its spare members receive the results of calls that are meant to fail. Where calls fail, the
 * tests compare both the status and the error text that TakeError returns, so the order of calls
 * between two such checks matters. Statistics are tested on an in-memory layer instead, as its
 * tags can hold values of any type.
 */
#include "data/recordset.h"

#include <cmath>

#include "data/memory/dynamic_layer.h"
#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "tests/data/sources.h"

namespace orvane::test {
namespace {

class Recordset : public testing::Test {
 protected:
  std::string Value(const Variant& index) {
    return ToText(Get(records, &IRecordset::get_FieldValue, index));
  }

  const TempFolder folder;
  // Opens a table written to `folder`, which must therefore be declared first.
  const ComPtr<IRecordset> records = MakeRef<CRecordset>(
      Open(WriteTable(folder, {{"NAME"}, {"SIZE", 'N', 5}}, {{"a", "1"}, {"b", "2"}}))
          ->SearchAll());
  Variant value;
  Bstr name;
  ComPtr<ICShape> shape;
  ComPtr<IRectangle> extent;
};

TEST_F(Recordset, ReadsItsRecordsInTurn) {
  EXPECT_EQ(Get(records, &IRecordset::get_RecordCount), 2);
  EXPECT_EQ(Get(records, &IRecordset::get_FieldCount), 2);
  EXPECT_EQ(Get(records, &IRecordset::get_FieldName, 1), "SIZE");
  EXPECT_EQ(Get(records, &IRecordset::get_FieldType, 1), mcInteger);
  // Field names match whatever their case: the column is "NAME".
  EXPECT_EQ(Value(Variant(u"name")), "a");
  const auto first = Get(records, &IRecordset::get_Shape);

  records->MoveNext();
  EXPECT_FALSE(Get(records, &IRecordset::get_EOF));
  EXPECT_EQ(Value(Variant(SHORT{1})), "2");
  EXPECT_EQ(ToText(Get(records, &IRecordset::get_FeatureID)), "1");
  EXPECT_EQ(ReadRectangle(*Get(records, &IRecordset::get_RecordExtent)), (DRect{1, 1, 1, 1}));
  const auto second = Get(records, &IRecordset::get_Shape);
  // The first shape still has its own point after the move, so each record gives a separate
  // object.
  EXPECT_EQ(PartsOf(*Query<IGeometry>(first.get())), (Parts{{{0, 0}}}));
  EXPECT_EQ(PartsOf(*Query<IGeometry>(second.get())), (Parts{{{1, 1}}}));
}

TEST_F(Recordset, RefusesFieldsThatItLacks) {
  // With two fields, 2 is just past the end. A floating-point index is refused even though 1.0 is
  // a whole number.
  for (const Variant& index : {Variant(2), Variant(-1), Variant(1.0), Variant(u"other")}) {
    EXPECT_EQ(records->get_Value(index, &value), E_INVALIDARG);
  }
  EXPECT_EQ(records->get_FieldName(2, name.Receive()), E_INVALIDARG);
  // The status alone reports a bad field, with no error text beside it.
  EXPECT_EQ(TakeError(), "");
}

TEST_F(Recordset, ReportsThatItIsPastTheEndUntilItIsMovedBack) {
  records->MoveNext();
  records->MoveNext();
  EXPECT_EQ(Get(records, &IRecordset::get_FieldCount), 0);
  EXPECT_EQ(records->get_RecordExtent(extent.Receive()), E_OUTOFMEMORY);
  // The extent fails without a text, so this is checked before the calls below, which do leave
  // one.
  EXPECT_EQ(TakeError(), "");
  EXPECT_EQ(records->get_Value(Variant(0), &value), E_OUTOFMEMORY);
  EXPECT_EQ(records->get_Shape(shape.Receive()), E_OUTOFMEMORY);
  EXPECT_EQ(records->get_FieldName(0, name.Receive()), E_OUTOFMEMORY);
  EXPECT_EQ(TakeError(),
            "Orvane.Recordset.1: The current record position is after the last record.");

  // Positions count from 0, so 2 is out of range and 1 is the last record. Unlike a field index, a
  // position may be a floating-point number.
  EXPECT_FALSE(Get(records, &IRecordset::Move, Variant(2)));
  EXPECT_TRUE(Get(records, &IRecordset::Move, Variant(1.0)));
  EXPECT_EQ(Value(Variant(0)), "b");
  // Move makes the record readable but leaves the end flag set; MoveFirst clears it.
  EXPECT_TRUE(Get(records, &IRecordset::get_EOF));
  records->MoveFirst();
  EXPECT_FALSE(Get(records, &IRecordset::get_EOF));
  // The name is given without an extension, and the file is found as copy.shp.
  EXPECT_TRUE(Get(records, &IRecordset::Export, Text(folder / "copy")));
  EXPECT_EQ(IdsOf(Open(folder / "copy.shp")->SearchAll()), (Ids{0, 1}));
}

TEST_F(Recordset, WithoutACursorIsEmpty) {
  const ComPtr<IRecordset> empty = MakeRef<CRecordset>();
  EXPECT_TRUE(Get(empty, &IRecordset::get_EOF));
  EXPECT_EQ(Get(empty, &IRecordset::get_RecordCount), -1);
  EXPECT_EQ(Get(empty, &IRecordset::get_FieldCount), 0);
  // With no cursor the index is not looked at: 1.0, which is refused above, gives an empty value
  // here.
  EXPECT_EQ(Get(empty, &IRecordset::get_Value, Variant(1.0)).vt, VT_EMPTY);
  EXPECT_EQ(Get(Get(empty, &IRecordset::CalculateStatistics, Text("A")), &IStatistics::get_Mean),
            0);

  VARIANT_BOOL done;
  FieldType type;
  for (const HRESULT result :
       {empty->MoveFirst(), empty->MoveNext(), empty->Move(value, &done),
        empty->get_FeatureID(&value), empty->Export(nullptr, &done), empty->get_FieldType(0, &type),
        empty->get_Shape(shape.Receive()), empty->get_RecordExtent(extent.Receive())}) {
    // Calls that need a record or a cursor fail with one status, while the counts and statistics
    // above answer with plain values.
    EXPECT_EQ(result, E_FAIL);
  }
  EXPECT_EQ(TakeError(), "Orvane.Recordset.1: Recordset doesn't contain records.");
}

/// Count, sum, mean, least, greatest and standard deviation of a field of records with these tags.
std::vector<double> StatisticsOf(const std::vector<Variant>& tags, const char* field = "tag") {
  const ComPtr<IDynamicLayer> layer = MakeRef<CDynamicLayer>();
  for (const Variant& tag : tags) {
    Get(layer, &IDynamicLayer::AddShape, MakeRef<CPoint>().get(), nullptr, tag);
  }
  const auto records = MakeRef<CRecordset>(Query<CDataSourceBase>(layer.get())->SearchAll());
  const auto summary = Get(records, &IRecordset::CalculateStatistics, Text(field));
  // The count is an integer, and the multiplication makes it a double like the rest.
  std::vector<double> values{1.0 * Get(summary, &IStatistics::get_Count)};
  for (const auto member : {&IStatistics::get_Sum, &IStatistics::get_Mean, &IStatistics::get_Min,
                            &IStatistics::get_Max, &IStatistics::get_StDev}) {
    values.push_back(Get(summary, member));
  }
  return values;
}

TEST(Statistics, SummariseNumbersAndSkipNulls) {
  const Variant null = Variant::Null(), four(4), five(5);
  const std::pair<std::vector<Variant>, std::vector<double>> cases[] = {
      {{Variant(2), four, four, four, five, five, Variant(u"7"), Variant(9.0)},
       {8, 40, 5, 2, 9, std::sqrt(32.0 / 7)}},
      {{four}, {1, 4, 4, 4, 4, 0}},
      {{null, Variant(true), Variant()}, {2, -1, -0.5, -1, 0, std::sqrt(0.5)}},
      {{null, null}, {0, 0, kNaN, 0, 0, 0}},
      {{four, Variant(u"many")}, {0, 0, 0, 0, 0, 0}},
      {{}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [tags, expected] : cases) {
    // NaN equals nothing, itself included, so the matcher has to treat two of them as equal.
    EXPECT_THAT(StatisticsOf(tags), testing::Pointwise(testing::NanSensitiveDoubleEq(), expected));
  }
  // A field that the records lack gives zeros too.
  EXPECT_THAT(StatisticsOf({four}, "other"), testing::Each(0));
}

}  // namespace
}  // namespace orvane::test
