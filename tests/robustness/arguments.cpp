/*
 * Makes the argument lists for calling a COM object's members as its type information describes
 * them. `OperationsOf` turns that description into single operations; for one of these, `Ordinary`
 * gives a working value for each input, and `Hostile` gives the values to try for one parameter.
 * Both take objects from `ObjectsFor`, which keeps the order of the constructor's list, so sound
 * objects have to come first there.
 */
#include "tests/robustness/arguments.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/com/com_ptr.h"
#include "platform/com/type_info.h"
#include "tests/robustness/web_site.h"
#include "tests/support/objects.h"

namespace orvane::test {
namespace {

using Values = std::vector<Variant>;
using Double = std::numeric_limits<double>;
using Long = std::numeric_limits<LONG>;

// `more` must not be `values` itself, as a vector cannot insert its own range.
void Append(Values& values, const Values& more) {
  values.insert(values.end(), more.begin(), more.end());
}

/// The small ones pick another style, kind or item than the ordinary value does.
Values Integers() {
  return {Variant(0),      Variant(-1),          Variant(2),          Variant(3),
          Variant(40'000), Variant(Long::max()), Variant(Long::min())};
}

// NaN fails every ordered comparison, -3e9 lies below the least `LONG`, and dividing 1 by the
// smallest denormal overflows to infinity.
Values Reals() {
  return {Variant(0.0),
          Variant(Double::quiet_NaN()),
          Variant(Double::infinity()),
          Variant(-Double::infinity()),
          Variant(Double::max()),
          Variant(Double::denorm_min()),
          Variant(1e-9),
          Variant(-3e9),
          Variant(1e150)};
}

/// Any of them may be taken for a file's name: none leads out of the current folder.
Values Texts() {
  return {Variant(Bstr()), Variant(u"."), Variant(std::u16string(1000, u'W')),
          Variant(std::u16string_view(u"%n\"'(\r\n\xD800[\0)", 11))};
}

// The error value is how COM marks an optional argument that was left out. The last one has an
// object's type but holds null, which differs from an empty variant.
Values OtherTypes() {
  const BYTE bytes[] = {5, 0, 0, 0, 255, 255, 255, 127};
  return {Variant(),
          Variant::Null(),
          Variant::Error(DISP_E_PARAMNOTFOUND),
          Variant::Date(1e300),
          Variant::Bytes(bytes),
          Variant(static_cast<IDispatch*>(nullptr))};
}

/// Whether the parameter is a value of any type that the object keeps for its caller. Given its
/// own keeper, it makes a ring of references, which by the rules of COM the caller has to break.
bool IsKept(const Operation& operation, const Parameter& parameter) {
  return parameter.type == VT_VARIANT &&
         (operation.flag == DISPATCH_PROPERTYPUT || operation.member.name == u"AddShape");
}

/// A field's name will do for most texts; these members want something else, given by position.
Variant OrdinaryText(std::u16string_view member, std::size_t index) {
  // Called only while the static table below is first built; later calls reuse its paths.
  const auto file = [](const char* name) { return Utf8ToWide(WebSite::Get().DataFolder() + name); };
  static const std::map<std::pair<std::u16string_view, std::size_t>, std::u16string> kTexts{
      {{u"Build", 0}, file("roads.shp")}, {{u"Open", 0}, file("roads.shp")},
      {{u"Open", 1}, file("roads.rtn")},  {{u"BuildIndex", 0}, u"cities.shp"},
      {{u"SearchShape", 2}, u""},         {{u"SearchByDistance", 2}, u""},
      {{u"SearchByDistanceEx", 3}, u""},
  };
  const auto found = kTexts.find({member, index});
  return Variant(found == kTexts.end() ? u"NAME" : found->second);
}

}  // namespace

// Each operation holds references into the type information's member table, so it may be used only
// as long as that table lives.
std::vector<Operation> OperationsOf(IDispatch& object) {
  ComPtr<ITypeInfo> info;
  EXPECT_EQ(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Receive()), S_OK);
  std::vector<Operation> operations;
  for (const Member& member : info->GetMembers()) {
    // Naming the type of the first element lets the compiler deduce the list; the others then need
    // only braces. Forms that the member lacks are dropped below.
    for (const Operation& operation : {Operation{member, member.method, DISPATCH_METHOD},
                                       {member, member.get, DISPATCH_PROPERTYGET},
                                       {member, member.put, DISPATCH_PROPERTYPUT},
                                       {member, member.put_ref, DISPATCH_PROPERTYPUTREF}}) {
      if (operation.function) operations.push_back(operation);
    }
  }
  return operations;
}

// Without an interface ID every object will do. Each entry is read through `pdispVal`, so the list
// must hold nothing but objects.
Values Arguments::ObjectsFor(const Parameter& parameter) const {
  Values objects;
  std::ranges::copy_if(objects_, std::back_inserter(objects), [&](const Variant& object) {
    return !parameter.iid || Query<IUnknown>(object.pdispVal, *parameter.iid);
  });
  return objects;
}

Values Arguments::Ordinary(const Operation& operation) const {
  Values values;
  for (const Parameter& parameter : operation.function.Inputs()) {
    const std::size_t index = values.size();
    if (parameter.iid) {
      // Throws `std::out_of_range` when no object has the interface.
      values.push_back(ObjectsFor(parameter).at(0));
    } else if (parameter.type == VT_BSTR) {
      values.push_back(OrdinaryText(operation.member.name, index));
    } else if (parameter.type == VT_R8) {
      // The index counts inputs of all types. Four reals in a row become 1, 1, 9, 9: two different
      // corners, so a box made of them is not empty.
      values.push_back(Variant(index < 2 ? 1.0 : 9.0));
    } else if (parameter.type == VT_BOOL) {
      values.push_back(Variant(true));
    } else {
      values.push_back(Variant(operation.member.name == u"SetProp" ? 1 : 0));
    }
  }
  return values;
}

// `index` counts in `parameters`, and must be within it. A plain `VT_I4` parameter, for example,
// gets two values of wrong types, `relative` and the seven integers, ten in all; a `VT_VARIANT`
// gets the lists of all types.
Values Arguments::Hostile(const Operation& operation, std::size_t index,
                          const Variant& relative) const {
  const Parameter& parameter = operation.function.parameters[index];
  const bool takes_any = parameter.type == VT_VARIANT;
  Values values = takes_any ? OtherTypes() : Values{Variant::Null(), Variant::Bytes({})};
  if (!IsKept(operation, parameter)) values.push_back(relative);
  if (takes_any || parameter.type == VT_I4) Append(values, Integers());
  if (takes_any || parameter.type == VT_R8) Append(values, Reals());
  if (takes_any || parameter.type == VT_BSTR) Append(values, Texts());
  if (takes_any || parameter.iid) Append(values, ObjectsFor(parameter));
  if (parameter.iid) values.emplace_back(static_cast<IDispatch*>(nullptr));
  // False is the one that `Ordinary` does not give; NaN has to be converted to a boolean first.
  if (parameter.type == VT_BOOL) Append(values, {Variant(false), Variant(Double::quiet_NaN())});
  return values;
}

}  // namespace orvane::test
