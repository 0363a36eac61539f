/*
 * Keeps a script's geometry objects, each with a record that holds a label and a tag of any type.
 * The base record answers for the label and gets an empty tag of its own. Any other field number
 * is answered from the `tag_` declared here, converted anew at each request.
 */
#include "data/memory/dynamic_layer_data.h"

#include "platform/com/variant_change_type.h"
#include "server/conversions.h"

namespace orvane {
namespace {

/// Holds zero, or a null text, when the value cannot be converted.
Variant ConvertOrZero(const VARIANT& value, VARTYPE type) {
  Variant converted;
  VariantChangeType(&converted, &value, 0, type);
  return converted;
}

/// A record whose tag is a value of any type.
class CDynamicLayerRecord final : public CMemoryRecord {
 public:
  CDynamicLayerRecord(int index, std::string label, Variant tag)
      : CMemoryRecord(index, std::move(label), {}), tag_(std::move(tag)) {}

  bool GetFieldAsString(int field, std::string& text) const override {
    if (field == kLabelField) return CMemoryRecord::GetFieldAsString(field, text);
    // The converted value is a temporary that lives to the end of this statement, so its text is
    // still there while it is copied.
    text = BSTRToCString(ConvertOrZero(tag_, VT_BSTR).bstrVal);
    return true;
  }

  std::optional<LONG> GetFieldAsInteger(int field) const override {
    if (field == kLabelField) return CMemoryRecord::GetFieldAsInteger(field);
    // A tag holding the text "12" gives 12. One that cannot be converted gives 0, not an empty
    // optional.
    return ConvertOrZero(tag_, VT_I4).lVal;
  }

  std::optional<double> GetFieldAsDouble(int field) const override {
    if (field == kLabelField) return CMemoryRecord::GetFieldAsDouble(field);
    return ConvertOrZero(tag_, VT_R8).dblVal;
  }

  std::optional<Variant> GetFieldAsVariant(int field) const override {
    // The tag goes out in its own type, without conversion.
    return field == kLabelField ? CMemoryRecord::GetFieldAsVariant(field) : tag_;
  }

  bool IsPlainText(int field) const override { return field == kLabelField; }

 private:
  Variant tag_;
};

}  // namespace

void CDynamicLayerData::AddShape(IDispatch& shape, std::string label, Variant tag) {
  // The count is taken before the item is added, so it equals the new item's position: with two
  // items in the list, the third gets index 2.
  Add(&shape, MakeRef<CDynamicLayerRecord>(GetItemCount(), std::move(label), std::move(tag)));
}

ComPtr<IGeometry> CDynamicLayerData::GetShapeObject(int index) {
  return Query<IGeometry>(GeometryAt(index).get());
}

DRect CDynamicLayerData::ExtentOf(const ComPtr<IDispatch>& shape) const {
  const ComPtr<IGeometry> geometry = Query<IGeometry>(shape.get());
  // An object that does not answer for `IGeometry` gets a default rectangle.
  return geometry ? geometry->Extent() : DRect();
}

}  // namespace orvane
