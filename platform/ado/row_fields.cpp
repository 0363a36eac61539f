/*
 * Serves a recordset's columns to scripts as a collection, its fields and their properties. The
 * objects share one `RowSet` and name a column by number rather than by address, so a script may
 * keep them while the rows change. Column data is reached through `ColumnReference::With`, which
 * checks at each call that the column still exists. `RowFields` checks the number itself, then
 * makes fields on demand and keeps them.
 */
#include "platform/ado/row_fields.h"

#include <vector>

#include "platform/ado/ado_error.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/results.h"
#include "platform/com/variant_change_type.h"
#include "platform/system/ascii.h"

namespace orvane {
namespace {

/// A column, for objects that a script may keep after the recordset is closed.
struct ColumnReference {
  std::shared_ptr<RowSet> rows;
  std::size_t index;

  /// The result of `use`, called with the column while there is one.
  HRESULT With(const auto& use) const {
    if (index >= rows->columns().size()) return adErrObjectClosed.Report();
    return Guard(E_OUTOFMEMORY, [&] { return use(rows->columns()[index]); });
  }
};

class OptimizeProperty final : public DispatchObject<AdoProperty> {
 public:
  explicit OptimizeProperty(ColumnReference column) : column_(std::move(column)) {}

  HRESULT get_Value(VARIANT* value) override {
    return column_.With([&](const RowColumn&) {
      return Return(value, Variant(column_.rows->IsIndexed(column_.index)));
    });
  }

  HRESULT put_Value(VARIANT value) override {
    Variant wanted;
    // Converted before the column is touched, so a value that is no boolean leaves the index as it
    // was.
    if (FAILED(VariantChangeType(&wanted, &value, 0, VT_BOOL)))
      return adErrInvalidArgument.Report();
    return column_.With(
        [&](const RowColumn&) { column_.rows->SetIndexed(column_.index, wanted.boolVal); });
  }

 private:
  ColumnReference column_;
};

class FieldProperties final : public DispatchObject<AdoProperties> {
 public:
  explicit FieldProperties(ColumnReference column) : column_(std::move(column)) {}

  HRESULT get_Item(VARIANT name, AdoProperty** property) override {
    name = Dereference(name);
    if (name.vt != VT_BSTR || !EqualsIgnoringCase(BstrView(name.bstrVal), kOptimizeProperty)) {
      return adErrItemNotFound.Report();
    }
    return ReturnNew<OptimizeProperty>(property, column_);
  }

  HRESULT put_Item(VARIANT name, VARIANT value) override {
    ComPtr<AdoProperty> property;
    const HRESULT found = get_Item(name, property.Receive());
    return FAILED(found) ? found : property->put_Value(value);
  }

 private:
  ColumnReference column_;
};

class RowField final : public DispatchObject<AdoField> {
 public:
  explicit RowField(ColumnReference column) : column_(std::move(column)) {}

  HRESULT get_Value(VARIANT* value) override {
    const RowSet& rows = *column_.rows;
    return column_.With([&](const RowColumn& column) {
      // Tested first, because at the end the position is no valid index into the values.
      return rows.AtEnd() ? adErrNoCurrentRecord.Report()
                          : Return(value, column.values[rows.position()]);
    });
  }

  HRESULT get_Name(BSTR* name) override { return Describe(name, &RowColumn::name); }
  HRESULT get_Type(DataTypeEnum* type) override { return Describe(type, &RowColumn::type); }
  HRESULT get_DefinedSize(LONG* size) override { return Describe(size, &RowColumn::defined_size); }
  HRESULT get_NumericScale(LONG* scale) override {
    return Describe(scale, &RowColumn::numeric_scale);
  }

  HRESULT get_Properties(AdoProperties** properties) override {
    return ReturnNew<FieldProperties>(properties, column_);
  }

 private:
  // Gives one member of the column's description. It needs no current row, so a name or type can
  // be read at the end or from an empty result.
  template <class Out, class Value>
  HRESULT Describe(Out* out, Value RowColumn::*member) const {
    return column_.With([&](const RowColumn& column) { return Return(out, column.*member); });
  }

  ColumnReference column_;
};

class RowFields final : public DispatchObject<AdoFields> {
 public:
  explicit RowFields(std::shared_ptr<RowSet> rows) : rows_(std::move(rows)) {}

  HRESULT get_Item(VARIANT index, AdoField** field) override {
    const std::optional<std::size_t> column = FindColumn(Dereference(index));
    // A negative number has become a huge unsigned one, -1 the largest of all, so the comparison
    // refuses it too.
    if (!column || *column >= rows_->columns().size()) return adErrItemNotFound.Report();
    return ReturnMade(field, [&] { return FieldAt(*column); });
  }

  HRESULT get_Count(LONG* count) override { return Return(count, rows_->columns().size()); }

 private:
  std::optional<std::size_t> FindColumn(const VARIANT& index) const {
    if (index.vt == VT_I4) return index.lVal;
    // Text is a name even when it looks like a number: "2" seeks a column called 2, so this test
    // must precede the conversion.
    if (index.vt == VT_BSTR) return rows_->FindColumn(BstrView(index.bstrVal));
    Variant number;
    if (FAILED(VariantChangeType(&number, &index, 0, VT_I4))) return std::nullopt;
    return number.lVal;
  }

  ComPtr<AdoField> FieldAt(std::size_t column) {
    // Fills the list up to the column, so that a field's place is its column's number: a first
    // request for 2 makes 0, 1 and 2, and a later one for 1 gives the object already made.
    // `get_Item` has checked the number, which bounds the loop.
    while (fields_.size() <= column) {
      fields_.push_back(MakeRef<RowField>(ColumnReference{rows_, fields_.size()}));
    }
    return fields_[column];
  }

  std::shared_ptr<RowSet> rows_;
  std::vector<ComPtr<AdoField>> fields_;  ///< Those handed out so far.
};

}  // namespace

ComPtr<AdoFields> MakeRowFields(std::shared_ptr<RowSet> rows) {
  return MakeRef<RowFields>(std::move(rows));
}

}  // namespace orvane
