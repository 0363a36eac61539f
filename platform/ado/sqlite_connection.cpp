/*
 * Puts a COM connection over one `SqliteDatabase`, whose open or closed state decides which calls
 * are accepted. SQL runs through a new recordset, which gets this connection to load from.
 */
#include "platform/ado/sqlite_connection.h"

#include "platform/ado/ado_error.h"
#include "platform/ado/static_recordset.h"
#include "platform/com/results.h"

namespace orvane {

// Private: asked of a connection, answers its `_Connection` when it is one of this class.
constexpr IID kIidSqliteConnection = Guid("{38F2FA78-2544-4A39-A590-6AAB8FC6AE77}");

ComPtr<SqliteConnection> SqliteConnection::Behind(IUnknown* object) {
  // The downcast holds because only this class answers the private IID.
  return static_cast<SqliteConnection*>(Query<_Connection>(object, kIidSqliteConnection).get());
}

HRESULT SqliteConnection::FindInterface(const IID& iid, void** object) {
  // Swapping the IID makes the base hand out the `_Connection` pointer that `Behind` casts down.
  return DispatchObject::FindInterface(iid == kIidSqliteConnection ? _Connection::kIid : iid,
                                       object);
}

HRESULT SqliteConnection::Open(BSTR database) {
  // Opening again would replace the sandbox while the old database's handlers still point to it.
  if (database_.IsOpen()) return adErrObjectOpen.Report();
  return Guard(E_OUTOFMEMORY, [&] { return database_.Open(BstrView(database)); });
}

HRESULT SqliteConnection::Execute(BSTR sql, _Recordset** rows) {
  // Cleared first, so that a failure below leaves null in `rows`.
  if (!rows) return E_POINTER;
  *rows = nullptr;
  // `SqliteDatabase::Run` uses its sandbox unchecked, and a closed database has none.
  if (!database_.IsOpen()) return adErrObjectClosed.Report();
  return Guard(E_OUTOFMEMORY, [&] {
    const auto recordset = MakeRef<StaticRecordset>();
    const HRESULT outcome = recordset->Load(sql, *this);
    return FAILED(outcome) ? outcome : Return(rows, recordset);
  });
}

HRESULT SqliteConnection::Close() {
  if (!database_.IsOpen()) return adErrObjectClosed.Report();
  database_.Close();
  return S_OK;
}

HRESULT SqliteConnection::get_State(ObjectStateEnum* state) {
  return Return(state, database_.IsOpen() ? adStateOpen : adStateClosed);
}

}  // namespace orvane
