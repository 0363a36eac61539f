/*
 * Answers recordset calls from a `RowSet` held in memory: `Load` runs the query and takes over its
 * rows, and moving, finding and seeking then work on those alone. `Open` settles which connection
 * to use and passes it to `Load`. Members that need rows go through `WhileOpen` or `WhileOnRow`,
 * which turn a closed or finished recordset into an ADO error. Positions count from 0 inside and
 * bookmarks from 1 outside, with `RowOf` as the way back.
 */
#include "platform/ado/static_recordset.h"

#include "platform/ado/ado_error.h"
#include "platform/com/results.h"
#include "platform/com/variant_change_type.h"

namespace orvane {
namespace {

/// A key may come as an array with one value to each field of the index, and an index has one.
std::optional<VARIANT> SingleKey(const VARIANT& key) {
  // A bare value is the key itself. An array of none or of several values gives nothing, which
  // `Seek` reports as an invalid argument.
  if (key.vt != (VT_ARRAY | VT_VARIANT)) return key;
  const std::span<VARIANT> values = SafeArrayElements<VARIANT>(key.parray);
  return values.size() == 1 ? std::optional(values.front()) : std::nullopt;
}

}  // namespace

HRESULT StaticRecordset::WhileOpen(const auto& body) {
  return rows_->IsOpen() ? Guard(E_OUTOFMEMORY, body) : adErrObjectClosed.Report();
}

HRESULT StaticRecordset::WhileOnRow(const auto& body) {
  // A closed recordset falls through to `WhileOpen`, so it reports that it is closed and not that
  // it has no current row.
  return rows_->IsOpen() && rows_->AtEnd() ? adErrNoCurrentRecord.Report() : WhileOpen(body);
}

HRESULT StaticRecordset::Load(BSTR sql, SqliteConnection& connection) {
  // The rows go to a local table first, so a failed query leaves the present rows and connection
  // as they were.
  RowTable table;
  const HRESULT outcome = connection.database().Run(BstrView(sql), table);
  if (FAILED(outcome)) return outcome;
  // Refilled in place, since `fields_` was made from this same `RowSet` and would stay with the
  // old one if `rows_` were replaced.
  rows_->Reset(std::move(table));
  connection_ = &connection;
  return S_OK;
}

HRESULT StaticRecordset::get_Fields(AdoFields** fields) { return Return(fields, fields_); }

HRESULT StaticRecordset::Open(BSTR sql, VARIANT connection, LONG, LONG, LONG) {
  if (rows_->IsOpen()) return adErrObjectOpen.Report();
  connection = Dereference(connection);
  return Guard(E_OUTOFMEMORY, [&] {
    if (connection.vt == VT_BSTR) {
      const auto own = MakeRef<SqliteConnection>();
      const HRESULT outcome = own->Open(connection.bstrVal);
      // `connection_` takes its own reference in `Load`, which keeps this connection alive after
      // `own` goes.
      return FAILED(outcome) ? outcome : Load(sql, *own);
    }
    const auto given =
        SqliteConnection::Behind(connection.vt == VT_DISPATCH ? connection.pdispVal : nullptr);
    const bool is_usable = given && given->database().IsOpen();
    return is_usable ? Load(sql, *given) : adErrInvalidConnection.Report();
  });
}

HRESULT StaticRecordset::Close() {
  return WhileOpen([&] {
    rows_->Reset({});
    index_.clear();
  });
}

HRESULT StaticRecordset::get_State(ObjectStateEnum* state) {
  return Return(state, rows_->IsOpen() ? adStateOpen : adStateClosed);
}

HRESULT StaticRecordset::get_ActiveConnection(VARIANT* connection) {
  return Return(connection, Variant(static_cast<IDispatch*>(connection_.get())));
}

HRESULT StaticRecordset::get_CursorLocation(CursorLocationEnum* location) {
  return Return(location, adUseClient);
}

HRESULT StaticRecordset::put_CursorLocation(CursorLocationEnum location) {
  return location == adUseClient || location == adUseServer ? S_OK : adErrInvalidArgument.Report();
}

HRESULT StaticRecordset::Supports(LONG options, VARIANT_BOOL* supported) {
  constexpr LONG kOffered = adBookmark | adFind | adIndex | adSeek;
  // True only when all the options asked for are offered: `adFind | adSeek` passes, and one
  // further bit makes it false.
  return Return(supported, (options & ~kOffered) == 0);
}

HRESULT StaticRecordset::get_RecordCount(LONG* count) {
  return WhileOpen([&] { return Return(count, rows_->RowCount()); });
}

HRESULT StaticRecordset::get_EOF(VARIANT_BOOL* at_end) {
  return WhileOpen([&] { return Return(at_end, rows_->AtEnd()); });
}

HRESULT StaticRecordset::MoveFirst() {
  return WhileOpen([&] { rows_->MoveTo(0); });
}

HRESULT StaticRecordset::MoveNext() {
  return WhileOnRow([&] { rows_->MoveTo(rows_->position() + 1); });
}

HRESULT StaticRecordset::get_Bookmark(VARIANT* bookmark) {
  return WhileOnRow(
      [&] { return Return(bookmark, Variant(static_cast<LONG>(rows_->position() + 1))); });
}

HRESULT StaticRecordset::put_Bookmark(VARIANT bookmark) {
  return WhileOpen([&] {
    const std::optional<std::size_t> row = RowOf(bookmark);
    if (!row) return adErrInvalidArgument.Report();
    rows_->MoveTo(*row);
    return S_OK;
  });
}

HRESULT StaticRecordset::Find(BSTR criteria, LONG skip, SearchDirectionEnum direction,
                              VARIANT start) {
  return WhileOpen([&] {
    if (direction != adSearchForward) return adErrFeatureNotAvailable.Report();
    const std::optional<FindCriteria> sought = FindCriteria::Parse(BstrView(criteria));
    const std::optional<std::size_t> first = StartOfFind(Dereference(start));
    if (!sought || !first || skip < 0) return adErrInvalidArgument.Report();
    const std::optional<std::size_t> column = rows_->FindColumn(sought->field);
    if (!column) return adErrItemNotFound.Report();
    // With `start` 3 and `skip` 1, `RowOf` gives 2 and the search is given position 3, the fourth
    // row.
    rows_->Find(*column, sought->comparison, Variant(sought->value), *first + skip);
    return S_OK;
  });
}

HRESULT StaticRecordset::get_Index(BSTR* name) { return Return(name, index_); }

HRESULT StaticRecordset::put_Index(BSTR name) {
  const std::u16string_view wanted = BstrView(name);
  // While closed there are no fields to check against, so the name is taken as it is and `Seek`
  // looks it up again.
  const bool is_unknown = rows_->IsOpen() && !wanted.empty() && !rows_->FindColumn(wanted);
  return is_unknown ? adErrItemNotFound.Report() : Guard(E_OUTOFMEMORY, [&] { index_ = wanted; });
}

HRESULT StaticRecordset::Seek(VARIANT key, SeekEnum option) {
  return WhileOpen([&] {
    if (option != adSeekFirstEQ) return adErrFeatureNotAvailable.Report();
    const std::optional<std::size_t> column = rows_->FindColumn(index_);
    if (index_.empty() || !column) return adErrItemNotFound.Report();
    const std::optional<VARIANT> sought = SingleKey(Dereference(key));
    if (!sought) return adErrInvalidArgument.Report();
    rows_->SetIndexed(*column, true);
    rows_->Find(*column, kRowEquals, *sought, 0);
    return S_OK;
  });
}

std::optional<std::size_t> StaticRecordset::RowOf(const VARIANT& bookmark) const {
  Variant number;
  // The bounds are checked before the subtraction, so it can't wrap: with 5 rows, 1 to 5 give 0 to
  // 4, and an empty recordset has no valid bookmark.
  if (FAILED(VariantChangeType(&number, &bookmark, 0, VT_I4)) || number.lVal < 1 ||
      std::cmp_greater(number.lVal, rows_->RowCount())) {
    return std::nullopt;
  }
  return number.lVal - 1;
}

std::optional<std::size_t> StaticRecordset::StartOfFind(const VARIANT& start) const {
  // Tested before `RowOf`, since an empty variant converts to 0 and would be refused as a
  // bookmark.
  const bool is_blank = IsMissing(start) || start.vt == VT_EMPTY ||
                        (start.vt == VT_BSTR && SysStringLen(start.bstrVal) == 0);
  return is_blank ? rows_->position() : RowOf(start);
}

}  // namespace orvane
