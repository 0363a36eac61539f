#include <algorithm>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "platform/com/error_info.h"
#include "platform/com/results.h"
#include "tests/support/objects.h"

namespace orvane {
namespace {

struct IBox : IDispatch {
  static constexpr std::u16string_view kName = u"IBox";
  static constexpr IID kIid = Guid("{0A0A0A0A-0000-0000-0000-000000000001}");

  virtual HRESULT get_Slot(LONG index, double* value) = 0;
  virtual HRESULT put_Slot(LONG index, double value) = 0;
  virtual HRESULT get_Inner(IBox** box) = 0;
  virtual HRESULT putref_Inner(IBox* box) = 0;
  virtual HRESULT Describe(BSTR first, BSTR second, LONG count, BSTR* text) = 0;
  virtual HRESULT Split(double value, VARIANT* whole, double* rest) = 0;
};

struct IOther : IDispatch {
  static constexpr std::u16string_view kName = u"IOther";
  static constexpr IID kIid = Guid("{0A0A0A0A-0000-0000-0000-000000000002}");
};

}  // namespace

template <>
inline constexpr auto kMembers<IBox> = std::array{
    Property<&IBox::get_Slot, &IBox::put_Slot>(0, u"Slot"),
    RefProperty<&IBox::get_Inner, &IBox::putref_Inner>(1, u"Inner"),
    Method<&IBox::Describe>(2, u"Describe").Defaults(kOptional, 8),
    Method<&IBox::Split>(3, u"Split").WithoutResult(),
};

template <>
inline constexpr auto kMembers<IOther> = std::array<Member, 0>{};

namespace {

class Box final : public DispatchObject<IBox> {
 public:
  HRESULT get_Slot(LONG index, double* value) override {
    if (index < 2) return Return(value, slots_[index]);
    if (index == 2) SetErrorInfo(u"Box", u"No such slot.");
    return E_INVALIDARG;
  }
  HRESULT put_Slot(LONG index, double value) override { return Assign(slots_[index], value); }
  HRESULT get_Inner(IBox** box) override { return Return(box, inner_); }
  HRESULT putref_Inner(IBox* box) override { return Assign(inner_, box); }
  HRESULT Describe(BSTR first, BSTR second, LONG count, BSTR* text) override {
    return Return(text, std::u16string(first) + u'|' + second + u'|' + char16_t('0' + count));
  }
  HRESULT Split(double value, VARIANT* whole, double* rest) override {
    Variant(static_cast<LONG>(value)).MoveTo(whole);
    return Return(rest, value - static_cast<LONG>(value));
  }

 private:
  double slots_[2] = {};
  ComPtr<IBox> inner_;
};

class Dispatch : public testing::Test {
 protected:
  static constexpr WORD kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

  HRESULT Invoke(const char16_t* name, WORD flags, std::vector<Variant> arguments) {
    DISPID id, value_id = DISPID_PROPERTYPUT;
    if (const HRESULT found = box_->GetIDsOfNames(IID_NULL, &name, 1, 0, &id); FAILED(found)) {
      return found;
    }
    std::ranges::reverse(arguments);
    DISPPARAMS params{arguments.data(), &value_id, UINT(arguments.size()), flags != kCall};
    result_ = Variant();
    return box_->Invoke(id, IID_NULL, 0, flags, &params, &result_, exception_, &bad_argument_);
  }

  std::string Read(const char16_t* name, std::vector<Variant> arguments) {
    EXPECT_EQ(Invoke(name, kCall, std::move(arguments)), S_OK);
    return test::ToText(result_);
  }

  static Variant Reference(VARTYPE type, void* target) {
    Variant reference;
    reference.vt = VT_BYREF | type;
    reference.byref = target;
    return reference;
  }

  ComPtr<Box> box_ = MakeRef<Box>();
  Variant result_;
  EXCEPINFO* exception_ = nullptr;
  UINT bad_argument_ = 99;
};

TEST_F(Dispatch, CoercesTheArgumentsOfAnIndexedProperty) {
  Variant index(u"1");
  EXPECT_EQ(Invoke(u"sLOT", DISPATCH_PROPERTYPUT, {Reference(VT_VARIANT, &index), Variant(u"2.5")}),
            S_OK);
  EXPECT_EQ(Read(u"Slot", {Variant(0.9)}), "2.5");
  EXPECT_EQ(Read(u"Slot", {Variant()}), "0");
}

TEST_F(Dispatch, FillsInOptionalArguments) {
  const Variant missing = Variant::Error(DISP_E_PARAMNOTFOUND);
  EXPECT_EQ(Read(u"Describe", {Variant(1)}), "1||8");
  EXPECT_EQ(Read(u"Describe", {Variant(u"a"), missing, Variant(3)}), "a||3");
  EXPECT_EQ(Invoke(u"Describe", kCall, {missing}), DISP_E_PARAMNOTOPTIONAL);
}

TEST_F(Dispatch, WritesThroughReferences) {
  Variant whole(u"overwritten");
  float rest = 0;
  EXPECT_EQ(Invoke(u"Split", kCall,
                   {Variant(3.25), Reference(VT_VARIANT, &whole), Reference(VT_R4, &rest)}),
            S_OK);
  EXPECT_EQ(test::ToText(whole), "3");
  EXPECT_EQ(rest, 0.25);
}

TEST_F(Dispatch, AssignsObjectsEitherWayAndIndexesThem) {
  for (const WORD flags : {DISPATCH_PROPERTYPUT, DISPATCH_PROPERTYPUTREF}) {
    const auto inner = MakeRef<Box>();
    inner->put_Slot(1, flags);
    EXPECT_EQ(Invoke(u"Inner", flags, {Variant(inner.get())}), S_OK);
    EXPECT_EQ(Read(u"Inner", {Variant(1)}), std::to_string(flags));
  }
}

TEST_F(Dispatch, RefusesWhatDoesNotFit) {
  const Variant other(MakeRef<DispatchObject<IOther>>().get());
  EXPECT_EQ(Invoke(u"Inner", DISPATCH_PROPERTYPUTREF, {other}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Invoke(u"Slot", DISPATCH_PROPERTYPUT, {Variant(u"x"), Variant(1)}),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(bad_argument_, 1u);
  EXPECT_EQ(Invoke(u"Slot", kCall, {Variant(1e10)}), DISP_E_OVERFLOW);
  EXPECT_EQ(Invoke(u"Slot", kCall, {}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Invoke(u"Split", DISPATCH_PROPERTYPUT, {Variant(1)}), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Invoke(u"Lid", kCall, {}), DISP_E_UNKNOWNNAME);
}

TEST_F(Dispatch, ReportsThisCallsErrorAndNoOlderOne) {
  ExcepInfo described, bare;
  exception_ = &described;
  EXPECT_EQ(Invoke(u"Slot", kCall, {Variant(2)}), DISP_E_EXCEPTION);
  EXPECT_EQ(described.scode, E_INVALIDARG);
  EXPECT_TRUE(BstrView(described.bstrSource) == u"Box");
  EXPECT_TRUE(BstrView(described.bstrDescription) == u"No such slot.");

  SetErrorInfo(u"Elsewhere", u"Long ago.");
  exception_ = &bare;
  EXPECT_EQ(Invoke(u"Slot", kCall, {Variant(3)}), DISP_E_EXCEPTION);
  EXPECT_EQ(bare.bstrDescription, nullptr);
}

}  // namespace
}  // namespace orvane
