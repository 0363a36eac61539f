#pragma once

#include <span>
#include <string_view>

#include "platform/com/member_table.h"
#include "platform/com/static_object.h"

namespace orvane {

/// Describes a dual interface, and calls its members by their identifiers.
struct ITypeInfo : IUnknown {
  static constexpr IID kIid = Guid("{00020401-0000-0000-C000-000000000046}");

  virtual std::u16string_view GetName() = 0;
  virtual const IID& GetIid() = 0;
  virtual std::span<const Member> GetMembers() = 0;

  /// The first name is a member's, in any case. Parameters have no names.
  virtual HRESULT GetIDsOfNames(const char16_t* const* names, UINT count, DISPID* ids) = 0;

  /// As `IDispatch::Invoke`, on an object's pointer to the interface described.
  virtual HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) = 0;
};

/// The type information that a member table gives.
class TypeInfo final : public StaticObject<ITypeInfo> {
 public:
  constexpr TypeInfo(std::u16string_view name, const IID& iid, std::span<const Member> members)
      : name_(name), iid_(iid), members_(members) {}

  std::u16string_view GetName() override { return name_; }
  const IID& GetIid() override { return iid_; }
  std::span<const Member> GetMembers() override { return members_; }
  HRESULT GetIDsOfNames(const char16_t* const* names, UINT count, DISPID* ids) override;
  HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* bad_argument) override;

 private:
  std::u16string_view name_;
  IID iid_;
  std::span<const Member> members_;
};

/// The one description of a dual interface, which names itself in `kName`.
template <class Interface>
inline constinit TypeInfo type_info_of(Interface::kName, Interface::kIid, kMembers<Interface>);

}  // namespace orvane
