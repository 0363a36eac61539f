#pragma once

#include <memory>
#include <string>

#include "platform/ado/row_fields.h"
#include "platform/ado/sqlite_connection.h"

namespace orvane {

/// "ADODB.Recordset": a read-only copy of a query's rows, on the client's side whatever cursor is
/// asked for. A bookmark is a row's number from 1, and an index has the name of its field.
class StaticRecordset final : public DispatchObject<_Recordset> {
 public:
  /// `Open`, on a connection that is open.
  HRESULT Load(BSTR sql, SqliteConnection& connection);

  HRESULT get_Fields(AdoFields** fields) override;

  /// In place of a connection it takes what one is opened with.
  HRESULT Open(BSTR sql, VARIANT connection, LONG, LONG, LONG) override;
  HRESULT Close() override;
  HRESULT get_State(ObjectStateEnum* state) override;
  HRESULT get_ActiveConnection(VARIANT* connection) override;
  HRESULT get_CursorLocation(CursorLocationEnum* location) override;
  HRESULT put_CursorLocation(CursorLocationEnum location) override;
  HRESULT Supports(LONG options, VARIANT_BOOL* supported) override;
  HRESULT get_RecordCount(LONG* count) override;
  HRESULT get_EOF(VARIANT_BOOL* at_end) override;
  HRESULT MoveFirst() override;
  HRESULT MoveNext() override;
  HRESULT get_Bookmark(VARIANT* bookmark) override;
  HRESULT put_Bookmark(VARIANT bookmark) override;
  HRESULT Find(BSTR criteria, LONG skip, SearchDirectionEnum direction, VARIANT start) override;
  HRESULT get_Index(BSTR* name) override;
  HRESULT put_Index(BSTR name) override;
  HRESULT Seek(VARIANT key, SeekEnum option) override;

 private:
  // These guard the body of a member, and refuse to run it at any other time.
  HRESULT WhileOpen(const auto& body);
  HRESULT WhileOnRow(const auto& body);

  std::optional<std::size_t> RowOf(const VARIANT& bookmark) const;
  std::optional<std::size_t> StartOfFind(const VARIANT& start) const;

  std::shared_ptr<RowSet> rows_ = std::make_shared<RowSet>();
  ComPtr<AdoFields> fields_ = MakeRowFields(rows_);
  ComPtr<SqliteConnection> connection_;
  std::u16string index_;
};

}  // namespace orvane
