#pragma once

#include "platform/ado/ado.h"
#include "platform/ado/sqlite_database.h"
#include "platform/com/dispatch_object.h"

namespace orvane {

/// "ADODB.Connection". Its recordsets hold all of their rows, so they stay open when it closes.
class SqliteConnection final : public DispatchObject<_Connection> {
 public:
  /// Null for null, and for any other object.
  static ComPtr<SqliteConnection> Behind(IUnknown* object);

  HRESULT Open(BSTR database) override;
  HRESULT Execute(BSTR sql, _Recordset** rows) override;
  HRESULT Close() override;
  HRESULT get_State(ObjectStateEnum* state) override;

  SqliteDatabase& database() { return database_; }

 private:
  HRESULT FindInterface(const IID& iid, void** object) override;

  SqliteDatabase database_;
};

}  // namespace orvane
