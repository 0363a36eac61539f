/*
 * Loads the built shared library at run time and drives its exported functions through pointers
 * looked up by name, as a COM host would. Objects come either from a class factory or from
 * `create_`, and the tests compare the two ways. Objects and server locks are counted for the
 * whole library, so a final `can_unload_()` of `S_OK` also shows that the test left nothing alive.
 * Registration outlives a single test too, so the tests that read it first call `register_` or
 * `unregister_` themselves and do not rely on their order.
 */
#include "typelib/entry_points.h"

#include <filesystem>
#include <set>

#include "platform/com/activation.h"
#include "platform/com/com_object.h"
#include "platform/com/error_info.h"
#include "platform/com/marshal.h"
#include "platform/com/registry.h"
#include "platform/system/module.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "typelib/expr_eval.h"
#include "typelib/rectangle.h"
#include "typelib/shape.h"

namespace orvane {
namespace {

// The member order matters: `module_` is initialised first because the pointers below it are
// looked up in it, and it is destroyed last.
class EntryPoints : public testing::Test {
 protected:
  // Uses `EXPECT_EQ` because gtest's `ASSERT_` macros only work in functions that return void. A
  // failure is therefore recorded, but the caller still goes on with whatever pointer it got.
  ComPtr<IClassFactory> Factory(const CLSID& clsid) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(get_class_object_(clsid, IClassFactory::kIid, factory.ReceiveVoid()), S_OK);
    return factory;
  }

  const Module module_{test::BuildPath("lib/liborvane.so")};
// One name gives both the function type and the string looked up, so the signature and the symbol
// cannot drift apart.
#define ORVANE_ENTRY(name) module_.GetProcAddress<decltype(name)>(#name)
  decltype(&DllGetClassObject) get_class_object_ = ORVANE_ENTRY(DllGetClassObject);
  decltype(&DllCanUnloadNow) can_unload_ = ORVANE_ENTRY(DllCanUnloadNow);
  decltype(&DllRegisterServer) register_ = ORVANE_ENTRY(DllRegisterServer);
  decltype(&DllUnregisterServer) unregister_ = ORVANE_ENTRY(DllUnregisterServer);
  decltype(&CreateMapObject) create_ = ORVANE_ENTRY(CreateMapObject);
#undef ORVANE_ENTRY
};

TEST_F(EntryPoints, UnloadingWaitsForObjectsTheirResultsAndLocks) {
  ComPtr<IRectangle> rectangle;
  ASSERT_TRUE(create_(&CLSID_Rectangle, rectangle.ReceiveVoid()));
  // The centre is an object of its own, handed out by the rectangle. Once the rectangle is
  // released, this point alone must keep the library from unloading.
  ComPtr<IPoint> center = test::Get(rectangle, &IRectangle::get_Center);
  rectangle = nullptr;
  EXPECT_EQ(can_unload_(), S_FALSE);
  center = nullptr;
  EXPECT_EQ(can_unload_(), S_OK);

  // The factory is a temporary that is gone at the end of the statement, so the lock alone
  // accounts for `S_FALSE`. Locking and unlocking go through separate `Factory` calls, so the lock
  // has to count for the library and not for one factory pointer.
  Factory(CLSID_Point)->LockServer(TRUE);
  EXPECT_EQ(can_unload_(), S_FALSE);
  Factory(CLSID_Point)->LockServer(FALSE);
  EXPECT_EQ(can_unload_(), S_OK);
}

TEST_F(EntryPoints, OnlyFactoriesAddTheMarshaler) {
  ComPtr<IPoint> direct, made;
  ASSERT_TRUE(create_(&CLSID_Point, direct.ReceiveVoid()));
  ASSERT_EQ(Factory(CLSID_Point)->CreateInstance(nullptr, IPoint::kIid, made.ReceiveVoid()), S_OK);
  EXPECT_FALSE(Query<IMarshal>(direct.get()));
  // Goes from the point to its marshaler and back. Getting the same pointer again shows that the
  // marshaler shares the identity of the object.
  EXPECT_EQ(Query<IPoint>(Query<IMarshal>(made.get()).get()), made);
}

TEST_F(EntryPoints, AnAggregatedObjectTakesTheOuterIdentity) {
  struct Outer : ComObject<ISupportErrorInfo> {
    HRESULT InterfaceSupportsErrorInfo(const IID&) override { return S_FALSE; }
  };
  const ComPtr<IUnknown> outer = Query<IUnknown>(MakeRef<Outer>().get());
  const auto factory = Factory(CLSID_Point);
  ComPtr<IUnknown> inner;
  // COM lets an aggregating caller ask only for `IUnknown`, since that is the one interface
  // through which the outer object can control the inner one's lifetime. Asking for `IPoint` must
  // fail.
  EXPECT_EQ(factory->CreateInstance(outer.get(), IPoint::kIid, inner.ReceiveVoid()),
            CLASS_E_NOAGGREGATION);
  ASSERT_EQ(factory->CreateInstance(outer.get(), IUnknown::kIid, inner.ReceiveVoid()), S_OK);

  // Every interface other than the inner `IUnknown` has to pass `QueryInterface` on to the outer
  // object, and that includes the marshaler's.
  EXPECT_EQ(Query<IUnknown>(Query<IPoint>(inner.get()).get()), outer);
  EXPECT_EQ(Query<IUnknown>(Query<IMarshal>(inner.get()).get()), outer);
  // Only `inner` is released before the check. `factory` and `outer` are still held, so the `S_OK`
  // below also shows that neither of them keeps the library loaded.
  inner = nullptr;
  EXPECT_EQ(can_unload_(), S_OK);
}

TEST_F(EntryPoints, RefuseUnknownClassesAndNullArguments) {
  // A pointer that is not null serves as a marker: after the refused call it must be unchanged.
  void* object = this;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(create_(&LIBID_Orvane, &object));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // No debug output unless asked for.
  EXPECT_EQ(object, this);
  EXPECT_FALSE(create_(nullptr, &object));
  EXPECT_FALSE(create_(&CLSID_Point, nullptr));

  EXPECT_EQ(get_class_object_(LIBID_Orvane, IUnknown::kIid, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(get_class_object_(CLSID_Point, IUnknown::kIid, nullptr), E_POINTER);
  // The class exists but lacks the interface. The `S_OK` below requires that no object stays
  // behind from this failed creation.
  EXPECT_EQ(Factory(CLSID_Point)->CreateInstance(nullptr, IRectangle::kIid, &object),
            E_NOINTERFACE);
  EXPECT_EQ(can_unload_(), S_OK);
}

TEST_F(EntryPoints, TwoCopiesOfTheLibraryRefuseEachOthersObjects) {
  const test::TempFolder folder;
  // The loader would hand back the same library for the same file. A copy under another name gets
  // its own code and static data, which the `ASSERT_NE` below confirms.
  std::filesystem::copy_file(test::BuildPath("lib/liborvane.so"), folder / "liborvane-copy.so");
  const Module copy(folder / "liborvane-copy.so");
  ASSERT_TRUE(copy);
  const auto create_in_copy = copy.GetProcAddress<decltype(CreateMapObject)>("CreateMapObject");
  ASSERT_NE(create_in_copy, create_);

  ComPtr<ICShape> shape;
  ASSERT_TRUE(create_(&CLSID_Shape, shape.ReceiveVoid()));
  // The accepted maker must come first. Its part fills index 0, so in the second round
  // `putref_Part(0, ...)` has a valid index and can only fail because of the object. Replacing a
  // part adds none, hence the final count of 1.
  for (const auto& [maker, accepted] : {std::pair{create_, true}, {create_in_copy, false}}) {
    SCOPED_TRACE(accepted ? "the same copy" : "another copy");
    ComPtr<IPoints> points;
    ASSERT_TRUE(maker(&CLSID_Points, points.ReceiveVoid()));
    VARIANT_BOOL added = VARIANT_FALSE;
    EXPECT_EQ(shape->AddPart(points.get(), &added), accepted ? S_OK : E_INVALIDARG);
    EXPECT_EQ(added != VARIANT_FALSE, accepted);
    EXPECT_EQ(shape->putref_Part(0, points.get()), accepted ? S_OK : E_INVALIDARG);
  }
  EXPECT_EQ(test::Get(shape, &ICShape::get_PartCount), 1);
}

TEST_F(EntryPoints, EveryClassIsCreatedAndOnlyFiveSupportErrorInformation) {
  const std::set<std::string_view> supporting = {"Points", "CoordSystem", "Route", "NetworkBuilder",
                                                 "Network"};
  ASSERT_EQ(register_(), S_OK);
  const auto classes = LoadRegTypeLib(LIBID_Orvane)->classes;
  EXPECT_EQ(classes.size(), 23u);
  for (const ClassInfo* info : classes) {
    SCOPED_TRACE(info->name);
    const IID& dual = info->dual->GetIid();
    ComPtr<IDispatch> made, direct;
    ASSERT_EQ(Factory(info->clsid)->CreateInstance(nullptr, dual, made.ReceiveVoid()), S_OK);
    EXPECT_TRUE(Query<IMarshal>(made.get()));
    // `ExprEval` is the one class that `CreateMapObject` does not make. `direct` then stays null,
    // which is why it is tested before use below.
    EXPECT_EQ(create_(&info->clsid, direct.ReceiveVoid()), info->clsid != CLSID_ExprEval);
    void* object = this;
    // A class ID is no interface ID, so asking an object for its own class must fail, whichever
    // way it was made.
    EXPECT_EQ(made->QueryInterface(info->clsid, &object), E_NOINTERFACE);
    if (direct) {
      EXPECT_EQ(direct->QueryInterface(info->clsid, &object), E_NOINTERFACE);
    }

    const auto support = Query<ISupportErrorInfo>(made.get());
    ASSERT_EQ(support != nullptr, supporting.contains(info->name));
    if (!support) continue;
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(dual), S_OK);
    // Error information is promised for the object's own dual interface only, not for the
    // `IDispatch` it derives from.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IDispatch::kIid), S_FALSE);
  }
  EXPECT_EQ(can_unload_(), S_OK);
}

TEST_F(EntryPoints, TheTypeLibraryServesEveryEnumeration) {
  ASSERT_EQ(register_(), S_OK);
  std::vector<std::size_t> sizes;
  for (const EnumInfo& info : LoadRegTypeLib(LIBID_Orvane)->enumerations) {
    sizes.push_back(info.Values().size());
  }
  ASSERT_EQ(sizes.size(), 16u);
  // The last enumeration depends on the installed tables, so it gets only a lower bound and is
  // then removed. The other fifteen are compared exactly and in order.
  EXPECT_GT(sizes.back(), 3000u);  // The coordinate systems follow the tables that are installed.
  sizes.pop_back();
  EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 4, 4, 3, 11, 13, 12, 3, 2, 5, 2, 8, 2, 48}));
}

TEST_F(EntryPoints, RegistrationComesAndGoes) {
  const std::string key = "CLSID\\{5C2EA2BA-4F5D-11D4-A1CF-C1BD8A54860E}";
  // Earlier tests may have registered the library, so the checks for absence need this call first.
  ASSERT_EQ(unregister_(), S_OK);
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(u"Orvane.Point", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(RegGetValue(key), std::nullopt);
  EXPECT_EQ(LoadRegTypeLib(LIBID_Orvane), nullptr);

  ASSERT_EQ(register_(), S_OK);
  EXPECT_EQ(RegGetValue("Orvane.Point.1"), "Point Object");
  EXPECT_EQ(RegGetValue("Orvane.Point\\CurVer"), "Orvane.Point.1");
  EXPECT_EQ(RegGetValue(key + "\\ProgID"), "Orvane.Point.1");
  EXPECT_EQ(RegGetValue(key + "\\VersionIndependentProgID"), "Orvane.Point");
  EXPECT_EQ(RegGetValue(key + "\\Programmable"), "");
  EXPECT_EQ(RegGetValue(key + "\\InprocServer32", "ThreadingModel"), "Both");
  EXPECT_EQ(RegGetValue(key + "\\TypeLib"), "{5C2EA2A0-4F5D-11D4-A1CF-C1BD8A54860E}");
  EXPECT_EQ(LoadRegTypeLib(LIBID_Orvane)->help, "Orvane Library");

  ComPtr<IPoint> point;
  // The name is in lower case here, although it was registered as `Orvane.Point`: the lookup must
  // ignore case.
  ASSERT_EQ(CLSIDFromProgID(u"orvane.point", &clsid), S_OK);
  EXPECT_EQ(
      CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPoint::kIid, point.ReceiveVoid()),
      S_OK);
}

}  // namespace
}  // namespace orvane
