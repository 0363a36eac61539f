#include "data/export/export_recordset.h"

#include "data/export/shape_exporter.h"
#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

void AddFields(CShapeExporter& exporter, const CFieldInfo& fields) {
  for (int field = 0; field < fields.GetFieldCount(); ++field) {
    const FieldDescription description = DescribeField(fields, field);
    if (!EqualsIgnoringCase(description.name, kShapeDataField)) {
      exporter.AddField(description, field);
    }
  }
}

}  // namespace

bool ExportRecordset(CRecordCursor& cursor, std::string_view path) {
  return TryOr(false, [&] {
    Require(cursor.MoveFirst());
    CShapeExporter exporter(path);
    AddFields(exporter, Require(cursor.GetRecord())->GetFieldInfo());
    exporter.WriteRecords(cursor);
    exporter.Close();
    return true;
  });
}

}  // namespace orvane
