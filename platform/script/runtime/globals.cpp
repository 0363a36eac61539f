#include "platform/script/runtime/globals.h"

#include <algorithm>

namespace orvane::script {

using Kind = Global::Kind;

void Globals::AddItem(std::u16string_view name, DWORD flags) {
  items_.push_back({std::u16string(name), flags});
}

void Globals::AddConstants(const TypeLibrary& library) {
  for (const EnumInfo& enumeration : library.enumerations) {
    std::ranges::copy(enumeration.Values(), std::back_inserter(constants_));
  }
}

Global& Globals::Define(std::u16string_view name, Kind kind, Value value) {
  Global* global = Find(name);
  if (!global) {
    const auto id = static_cast<DISPID>(entries_.size() + 1);
    global =
        entries_.emplace_back(std::make_unique<Global>(Global{std::u16string(name), id})).get();
    by_name_.emplace(global->name, global);
  }
  global->kind = kind;
  global->value = std::move(value);
  global->procedure = nullptr;
  return *global;
}

Global* Globals::Find(std::u16string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

Global* Globals::Find(DISPID id) const {
  return id >= 1 && id <= std::ssize(entries_) ? entries_[id - 1].get() : nullptr;
}

Global* Globals::Resolve(std::u16string_view name) {
  if (Global* known = Find(name)) return known;
  if (Global* offered = ResolveInItems(name)) return offered;
  if (EqualsIgnoringCase(name, u"Err")) {
    return &Define(name, Kind::kItem, Value::LastingObject(err_.get()));
  }
  if (const Builtin* builtin = FindBuiltin(name)) {
    Global& global = Define(name, Kind::kBuiltin);
    global.builtin = builtin;
    return &global;
  }
  const std::optional<Value> constant = FindConstant(name);
  return constant ? &Define(name, Kind::kConstant, *constant) : nullptr;
}

Global* Globals::ResolveInItems(std::u16string_view name) {
  for (Item& item : items_) {
    if ((item.flags & SCRIPTITEM_ISVISIBLE) && EqualsIgnoringCase(item.name, name)) {
      return &Define(name, Kind::kItem, Value::LastingObject(ObjectOf(item)));
    }
  }
  for (Item& item : items_) {
    if (!(item.flags & SCRIPTITEM_GLOBALMEMBERS) || !ObjectOf(item)) continue;
    const std::u16string terminated(name);
    const char16_t* const names = terminated.c_str();
    DISPID id;
    if (FAILED(item.object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id))) continue;
    Global& global = Define(name, Kind::kItemMember, Value::LastingObject(item.object.get()));
    global.member = id;
    return &global;
  }
  return nullptr;
}

IDispatch* Globals::ObjectOf(Item& item) {
  if (!item.object) {
    ComPtr<IUnknown> unknown;
    site_.GetItemInfo(item.name.c_str(), SCRIPTINFO_IUNKNOWN, unknown.Receive(), nullptr);
    item.object = Query<IDispatch>(unknown.get());
  }
  return item.object.get();
}

std::optional<Value> Globals::FindConstant(std::u16string_view name) const {
  for (const EnumValue& constant : constants_) {
    if (std::ranges::equal(constant.name, name, kSameLetter)) return Value::Long(constant.value);
  }
  return FindBuiltinConstant(name);
}

}  // namespace orvane::script
