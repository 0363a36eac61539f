#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/com/type_library.h"
#include "platform/script/active_script.h"
#include "platform/script/functions/builtin.h"
#include "platform/script/name_map.h"
#include "platform/script/runtime/err_object.h"
#include "platform/script/runtime/procedure.h"

namespace orvane::script {

/// What a name means outside procedures. Code points at it, so a later text may redefine it.
struct Global {
  enum class Kind : BYTE { kVariable, kConstant, kProcedure, kBuiltin, kItem, kItemMember };

  std::u16string name;
  DISPID id;  ///< By which the host calls it.
  Kind kind = Kind::kVariable;
  Value value;  ///< Of a variable or a constant; the object of an item or its member.
  std::unique_ptr<Procedure> procedure;
  const Builtin* builtin = nullptr;
  DISPID member = DISPID_UNKNOWN;
};

/// All that one engine's scripts share: their own names, and those that the host and the language
/// offer, which are entered when a script first uses them.
class Globals {
 public:
  explicit Globals(IActiveScriptSite& site) : site_(site) {}

  void AddItem(std::u16string_view name, DWORD flags);
  void AddConstants(const TypeLibrary& library);

  /// The name's entry, with a new meaning whatever it had before.
  Global& Define(std::u16string_view name, Global::Kind kind, Value value = {});

  /// What has been entered under a name or an identifier; else null.
  Global* Find(std::u16string_view name) const;
  Global* Find(DISPID id) const;

  /// As `Find`, but also enters what the host or the language offers under the name.
  Global* Resolve(std::u16string_view name);

  ErrObject& err() { return *err_; }

 private:
  struct Item {
    std::u16string name;
    DWORD flags;
    ComPtr<IDispatch> object;
  };

  Global* ResolveInItems(std::u16string_view name);
  IDispatch* ObjectOf(Item& item);
  std::optional<Value> FindConstant(std::u16string_view name) const;

  IActiveScriptSite& site_;
  ComPtr<ErrObject> err_ = MakeRef<ErrObject>();
  std::vector<Item> items_;
  std::vector<EnumValue> constants_;
  std::vector<std::unique_ptr<Global>> entries_;
  NameMap<Global*> by_name_;
};

}  // namespace orvane::script
