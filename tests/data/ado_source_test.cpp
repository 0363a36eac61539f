/*
 * Checks the source that presents an ADO recordset as a layer of points, using a recordset that
 * answers only part of the interface. Its rows come from an in-memory query; the fixture hands the
 * recordset to the source, and each test searches the source, then looks at the cursor or at what
 * reached the recordset. Two public members serve the tests: one switches bookmarks off, the other
 * keeps the last criteria given to Find.
 */
#include "data/ado/ado_source.h"

#include <gtest/gtest.h>

#include "platform/ado/static_recordset.h"
#include "platform/com/results.h"
#include "platform/com/variant_change_type.h"
#include "tests/support/objects.h"

namespace orvane::test {
namespace {

/// A client's own recordset of three points. Its bookmarks are texts, if it has any, and it has no
/// count, no index and no connection.
class ClientRecordset final : public DispatchObject<_Recordset> {
 public:
  ClientRecordset() {
    rows_->Open(Text("SELECT 1 AS x, 5 AS y UNION SELECT 2, 6 UNION SELECT 3, 7"),
                Variant(u":memory:"), 0, 0, 0);
  }

  bool has_bookmarks = true;
  std::string last_criteria;

  HRESULT Supports(LONG options, VARIANT_BOOL* supported) override {
    return Return(supported, has_bookmarks && options == adBookmark);
  }
  HRESULT get_Bookmark(VARIANT* bookmark) override {
    const HRESULT result = rows_->get_Bookmark(bookmark);
    // Converts the inner bookmark to text in place, so the source meets the key "3" where a caller
    // may hold a number.
    return FAILED(result) ? result : VariantChangeType(bookmark, bookmark, 0, VT_BSTR);
  }
  HRESULT put_Bookmark(VARIANT bookmark) override {
    // Takes back only text, the form that get_Bookmark gives out, so a caller's 2.0 cannot be
    // passed on as it is.
    return bookmark.vt == VT_BSTR ? rows_->put_Bookmark(bookmark) : E_INVALIDARG;
  }
  HRESULT Find(BSTR criteria, LONG skip, SearchDirectionEnum direction, VARIANT start) override {
    // Kept before the call, so the text can be checked even when no row matches.
    last_criteria = WideToUtf8(BstrView(criteria));
    return rows_->Find(criteria, skip, direction, start);
  }
  HRESULT get_RecordCount(LONG* count) override { return Return(count, -1); }

  HRESULT get_Fields(AdoFields** fields) override { return rows_->get_Fields(fields); }
  HRESULT get_EOF(VARIANT_BOOL* at_end) override { return rows_->get_EOF(at_end); }
  HRESULT MoveFirst() override { return rows_->MoveFirst(); }
  HRESULT MoveNext() override { return rows_->MoveNext(); }
  HRESULT Close() override { return rows_->Close(); }

  HRESULT Open(BSTR, VARIANT, LONG, LONG, LONG) override { return E_NOTIMPL; }
  HRESULT get_State(ObjectStateEnum*) override { return E_NOTIMPL; }
  HRESULT get_ActiveConnection(VARIANT*) override { return E_NOTIMPL; }
  HRESULT get_CursorLocation(CursorLocationEnum*) override { return E_NOTIMPL; }
  HRESULT put_CursorLocation(CursorLocationEnum) override { return E_NOTIMPL; }
  HRESULT get_Index(BSTR*) override { return E_NOTIMPL; }
  HRESULT put_Index(BSTR) override { return E_NOTIMPL; }
  HRESULT Seek(VARIANT, SeekEnum) override { return E_NOTIMPL; }

 private:
  ComPtr<_Recordset> rows_ = MakeRef<StaticRecordset>();
};

class AdoSource : public testing::Test {
 protected:
  // Must stay declared before the source, whose initializer uses it.
  ComPtr<ClientRecordset> recordset_ = MakeRef<ClientRecordset>();
  ComPtr<CAdoSource> source_ = CreateAdoLayerSource(*recordset_, "X", "Y");
};

TEST_F(AdoSource, ComparesBookmarksByValue) {
  const ComPtr<CRecordCursor> found = source_->SearchShape(nullptr, mcInside, nullptr);
  ASSERT_TRUE(found->MoveTo(Variant(u"3")));
  EXPECT_EQ(found->GetRecord()->GetFieldAsInteger(1), 7);
  ASSERT_TRUE(found->MoveTo(Variant(2.0)));
  EXPECT_EQ(ToText(*found->GetRecord()->GetFeatureID()), "2");
}

TEST_F(AdoSource, WithoutBookmarksIsSearchedByExtentAlone) {
  // The source already exists here, so the test passes only if it does not settle at creation
  // whether there are bookmarks.
  recordset_->has_bookmarks = false;
  EXPECT_FALSE(source_->SearchShape(nullptr, mcInside, nullptr));
  // The order is left, top, right, bottom: x from 1.5 to 2.5 and y from 0 to 9 take in only the
  // point (2, 6).
  const ComPtr<CRecordCursor> found = source_->SearchExtent({1.5, 9, 2.5, 0});
  EXPECT_EQ(found->GetRecord()->GetFieldAsDouble(1), 6);
  EXPECT_EQ(found->GetRecordCount(), CRecordCursor::kUnknownCount);
  EXPECT_FALSE(found->GetFeatureID());
  EXPECT_FALSE(found->MoveNext());
  source_->Close();
  EXPECT_FALSE(found->MoveFirst());
}

TEST_F(AdoSource, LeavesAShapeAloneThatIsStillHeld) {
  const ComPtr<CRecordCursor> all = source_->SearchAll();
  const ComPtr<IGeometry> first = all->GetShape();
  // If the cursor refilled its shape in place, the x of `first` would turn from 1 into 2 here.
  all->MoveNext();
  EXPECT_EQ(all->GetShape()->Part(0)[0].x, 2);
  EXPECT_EQ(first->Part(0)[0].x, 1);
}

TEST_F(AdoSource, WritesCriteriaByTheTypeOfTheKey) {
  // Null has to come first: last_criteria is not cleared between cases, so an older text would
  // hide that Null sends none. In the text key the blank and tab at the end go, the leading blank
  // stays and the quote is doubled. The date loses its .75, which is 18:00.
  const std::pair<Variant, std::string> kCases[] = {
      {Variant::Null(), ""},
      {Variant(u" O'Hare \t"), "y = ' O''Hare'"},
      {Variant::Date(36955.75), "y = '3/5/2001'"},
      {Variant(-2.5), "y = -2.5"},
  };
  for (const auto& [key, criteria] : kCases) {
    EXPECT_FALSE(source_->AdoFindRelated(key, 1));
    EXPECT_EQ(recordset_->last_criteria, criteria);
  }
}

}  // namespace
}  // namespace orvane::test
