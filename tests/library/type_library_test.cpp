/*
 * Checks the built library against a written list of its classes, identifiers, registry entries,
 * enumerations and member tables. The fixture loads the module, has it register itself and then
 * looks up the type library, so the tests see what a client would find through the registry.
 * Several tests create an object of each class and collect the names of those that meet a
 * condition, so that a failure names the classes concerned. The last test checks that the
 * functions described for scripts sit in the order of the virtual function table that compiled
 * clients call.
 */
#include "platform/com/type_library.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/com/activation.h"
#include "platform/com/error_info.h"
#include "platform/com/marshal.h"
#include "platform/com/registry.h"
#include "platform/system/module.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "typelib/entry_points.h"

// What compiled clients and stored scripts rely on, written out a second time.

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The identifiers are kept as text in the form that StringFromGuid gives, braces and capitals
// included, since the tests compare strings.
struct ExpectedClass {
  std::string name, description, clsid, interface, iid;
};

// The order matters, because the first test compares this list with the library's classes position
// by position. A class that is added to the library needs its entry at the same place here.
const ExpectedClass kClasses[] = {
    {"Map", "Map Object", "{5C2EA2B2-4F5D-11D4-A1CF-C1BD8A54860E}", "ICMap",
     "{5C2EA2B1-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"Layer", "Layer Object", "{5C2EA2B4-4F5D-11D4-A1CF-C1BD8A54860E}", "ICLayer",
     "{5C2EA2B3-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"Font", "Font Object", "{5C2EA2B6-4F5D-11D4-A1CF-C1BD8A54860E}", "ICFont",
     "{5C2EA2B5-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"Symbol", "Symbol Object", "{5C2EA2B8-4F5D-11D4-A1CF-C1BD8A54860E}", "ISymbol",
     "{5C2EA2B7-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"Point", "Point Object", "{5C2EA2BA-4F5D-11D4-A1CF-C1BD8A54860E}", "IPoint",
     "{5C2EA2B9-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"Rectangle", "Rectangle Object", "{5C2EA2BC-4F5D-11D4-A1CF-C1BD8A54860E}", "IRectangle",
     "{5C2EA2BB-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"Recordset", "Recordset Object", "{5C2EA2BE-4F5D-11D4-A1CF-C1BD8A54860E}", "IRecordset",
     "{5C2EA2BD-4F5D-11D4-A1CF-C1BD8A54860E}"},
    {"FeatureRenderer", "FeatureRenderer Class", "{48D2FC21-97D2-11D4-A1D1-9D17961EF240}",
     "IFeatureRenderer", "{48D2FC20-97D2-11D4-A1D1-9D17961EF240}"},
    {"Feature", "Feature Class", "{48D2FC23-97D2-11D4-A1D1-9D17961EF240}", "IFeature",
     "{48D2FC22-97D2-11D4-A1D1-9D17961EF240}"},
    {"DynamicPoints", "DynamicPoints Class", "{7B655B4B-9851-11D4-A1D1-E42B373BCC40}",
     "IDynamicPoints", "{7B655B4A-9851-11D4-A1D1-E42B373BCC40}"},
    {"ExprEval", "ExprEval Class", "{5EA6C341-A43B-11D4-A1D3-B569E588B645}", "IExprEval",
     "{5EA6C340-A43B-11D4-A1D3-B569E588B645}"},
    {"Callout", "Callout Object", "{0B42FA95-FF5C-11D4-A1D8-B632C99D5B52}", "ICallout",
     "{0B42FA85-FF5C-11D4-A1D8-B632C99D5B52}"},
    {"Callouts", "Callouts Object", "{0B42FAA0-FF5C-11D4-A1D8-B632C99D5B52}", "ICallouts",
     "{0B42FA9F-FF5C-11D4-A1D8-B632C99D5B52}"},
    {"Tools", "Tools Object", "{8C72D0C3-5797-11D4-A1CF-FFA08B45010A}", "ITools",
     "{8C72D0C2-5797-11D4-A1CF-FFA08B45010A}"},
    {"Legend", "Legend Class", "{70945E7D-7BA6-4D6A-9A9E-2D95B0C6EDF9}", "ILegend",
     "{4616B379-979A-47E9-850B-B9BAAC8BF305}"},
    {"Shape", "Shape Object", "{F9BE3FF8-C139-400B-9DCE-17D1BB84208D}", "ICShape",
     "{13DF32C9-3CEA-4896-9B0D-BE2ABCC0C867}"},
    {"Points", "Points Object", "{4B324B1A-4520-46A0-894B-423AA55B0FC3}", "IPoints",
     "{6A5AF773-B40F-49E6-AE0D-B0A2C7BB2329}"},
    {"DynamicLayer", "DynamicLayer Class", "{EE95D440-1AE7-428E-8EB2-4F3244BA56D6}",
     "IDynamicLayer", "{8D0AD201-BECA-48E5-97B6-CFF2BDC5C707}"},
    {"Statistics", "Statistics Class", "{8966C2F7-BD5D-4C2E-8D93-E0203F27714B}", "IStatistics",
     "{3CEDE777-AE8E-4410-ADD9-488043B6E3AA}"},
    {"CoordSystem", "CoordSystem Class", "{5B29E8E7-32B7-4167-B28A-C7C3BFEE0384}", "ICoordSystem",
     "{33FE262B-A5A2-4393-805A-C6F598E5BC9F}"},
    {"Route", "Route Class", "{04361E5D-FB20-4A63-A722-370219ADA102}", "IRoute",
     "{F06965E9-96B9-41A9-839D-24F273B7128D}"},
    {"NetworkBuilder", "NetworkBuilder Class", "{7CBF2AC1-31CC-41D7-94C1-19F4B01A3410}",
     "INetworkBuilder", "{84AEE51F-1B66-40DB-9E30-3B3875A6E93E}"},
    {"Network", "Network Class", "{4FFBE78A-5C21-4748-B443-945E0AF51B3C}", "INetwork",
     "{A54E3C9B-A0A8-4B1E-846E-78F3D54CC8E7}"},
};

constexpr std::string_view kLibid = "{5C2EA2A0-4F5D-11D4-A1CF-C1BD8A54860E}";

// Loads the library under test and registers it before each test. The members are initialized in
// the order of their declaration, so path_ has to stay ahead of module_, which is opened from it.
class TypeLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registration must come first, as LoadRegTypeLib finds a library through its registry
    // entries. The header supplies only the type of the function; the function itself is taken
    // from the loaded module. A failed assertion here keeps the test body from running with a null
    // library_.
    ASSERT_EQ(module_.GetProcAddress<decltype(DllRegisterServer)>("DllRegisterServer")(), S_OK);
    library_ = LoadRegTypeLib(*ParseGuid(kLibid));
    ASSERT_TRUE(library_);
  }

  // Creates an object by way of its registered class and asks for its dual interface. That can be
  // held as an IDispatch because a dual interface derives from it.
  static ComPtr<IDispatch> Create(const ClassInfo& info) {
    ComPtr<IDispatch> object;
    EXPECT_EQ(CoCreateInstance(info.clsid, nullptr, CLSCTX_INPROC_SERVER, info.dual->GetIid(),
                               object.ReceiveVoid()),
              S_OK);
    return object;
  }

  /// The names of the classes of which `holds` is true.
  std::vector<std::string_view> ClassesWhere(const auto& holds) const {
    std::vector<std::string_view> names;
    for (const ClassInfo* info : library_->classes) {
      if (holds(*info)) names.push_back(info->name);
    }
    return names;
  }

  // The path is made canonical because a test compares it, character by character, with the
  // InprocServer32 entry that registration writes.
  const std::string path_ = std::filesystem::canonical(BuildPath("lib/liborvane.so"));
  const Module module_{path_};
  const TypeLibrary* library_ = nullptr;
};

TEST_F(TypeLibraryTest, ListsTheClassesInOrderWithTheirIdentifiersAndFlags) {
  EXPECT_EQ(std::tuple(library_->name, library_->major_version, library_->minor_version,
                       library_->locale),
            std::tuple("Orvane", 1, 0, 0x409u));
  // This has to be an assertion that ends the test, since the loop below uses one index for both
  // lists.
  ASSERT_EQ(library_->classes.size(), std::size(kClasses));
  for (std::size_t i = 0; i < std::size(kClasses); ++i) {
    const ClassInfo& info = *library_->classes[i];
    const ExpectedClass& expected = kClasses[i];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(info.name, expected.name);
    EXPECT_EQ(StringFromGuid(info.clsid), expected.clsid);
    EXPECT_EQ(WideToUtf8(info.dual->GetName()), expected.interface);
    EXPECT_EQ(StringFromGuid(info.dual->GetIid()), expected.iid);
    // The flags are compared as a whole, so ExprEval must be hidden and also lack the flag that
    // says it can be created. It is registered all the same, and Create works for it.
    EXPECT_EQ(info.flags, expected.name == "ExprEval" ? TYPEFLAG_FHIDDEN : TYPEFLAG_FCANCREATE);
    // The type information that a live object hands out must describe the same interface as the
    // library does.
    EXPECT_EQ(Get(Create(info), &IDispatch::GetTypeInfo, 0, 0)->GetIid(), info.dual->GetIid());
  }
}

void ExpectProgIds(const std::string& prog_id, std::string_view description,
                   std::string_view clsid) {
  for (const std::string& key : {prog_id, prog_id + ".1"}) {
    EXPECT_EQ(RegGetValue(key), description);
    EXPECT_EQ(RegGetValue(key + "\\CLSID"), clsid);
  }
  EXPECT_EQ(RegGetValue(prog_id + "\\CurVer"), prog_id + ".1");
}

TEST_F(TypeLibraryTest, EveryClassIsRegisteredAndOneUnderASecondName) {
  for (const ExpectedClass& expected : kClasses) {
    SCOPED_TRACE(expected.name);
    const std::string prog_id = "Orvane." + expected.name, key = "CLSID\\" + expected.clsid;
    ExpectProgIds(prog_id, expected.description, expected.clsid);
    EXPECT_EQ(RegGetValue(key), expected.description);
    EXPECT_EQ(RegGetValue(key + "\\ProgID"), prog_id + ".1");
    EXPECT_EQ(RegGetValue(key + "\\VersionIndependentProgID"), prog_id);
    EXPECT_EQ(RegGetValue(key + "\\Programmable"), "");
    EXPECT_EQ(RegGetValue(key + "\\InprocServer32"), path_);
    // ExprEval is the one class whose objects are bound to a single-threaded apartment; the others
    // may be created in either kind.
    EXPECT_EQ(RegGetValue(key + "\\InprocServer32", "ThreadingModel"),
              expected.name == "ExprEval" ? "Apartment" : "Both");
    EXPECT_EQ(RegGetValue(key + "\\TypeLib"), kLibid);
  }
  // The second name has a description of its own but leads to the class identifier of
  // DynamicPoints.
  ExpectProgIds("Orvane.PointDataSource", "PointDataSource Class",
                "{7B655B4B-9851-11D4-A1D1-E42B373BCC40}");
}

TEST_F(TypeLibraryTest, FiveClassesSupportErrorInformationAndAllHaveTheMarshaler) {
  // True for a class whose objects answer to ISupportErrorInfo. Such an object must vouch for its
  // own dual interface and for no more than that, so the question about plain IDispatch has to
  // give S_FALSE.
  const auto supports_errors = [](const ClassInfo& info) {
    const auto support = Query<ISupportErrorInfo>(Create(info).get());
    if (!support) return false;
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(info.dual->GetIid()), S_OK) << info.name;
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IDispatch::kIid), S_FALSE) << info.name;
    return true;
  };
  EXPECT_THAT(ClassesWhere(supports_errors),
              ElementsAre("Points", "CoordSystem", "Route", "NetworkBuilder", "Network"));
  // The condition is negated: it gathers the classes that lack IMarshal, and there must be none.
  EXPECT_THAT(
      ClassesWhere([](const ClassInfo& info) { return !Query<IMarshal>(Create(info).get()); }),
      ElementsAre());
}

// CreateMapObject is an exported function that makes objects without a lookup in the registry by
// the caller. It returns a false value for a class that it refuses.
TEST_F(TypeLibraryTest, CreateMapObjectGivesTheDualInterfaceOfEveryClassButOne) {
  const auto create = module_.GetProcAddress<decltype(CreateMapObject)>("CreateMapObject");
  const auto is_refused = [&](const ClassInfo& info) {
    ComPtr<IDispatch> object;
    if (!create(&info.clsid, object.ReceiveVoid())) return true;
    // Asking the object for its dual interface must give back the very same pointer, which shows
    // that the function returned that interface and not another one of the object.
    EXPECT_EQ(Query<IDispatch>(object.get(), info.dual->GetIid()), object) << info.name;
    return false;
  };
  testing::internal::CaptureStderr();
  EXPECT_THAT(ClassesWhere(is_refused), ElementsAre("ExprEval"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // No debug output unless asked for.
}

/// The names, each with its value unless that is the one after the last.
std::string Spell(const EnumInfo& enumeration) {
  // Here next is the value a name would have if it simply followed the one before, starting from
  // 0. For LabelStyle, mcDefault is 1 where 0 was due and is written with its value, the names for
  // 2 and 3 stand alone, and mcLabelShortLines is 8 where 4 was due, so it gets "=8".
  std::string text;
  LONG next = 0;
  for (const auto& [name, value] : enumeration.Values()) {
    text += (text.empty() ? "" : " ") + std::string(name);
    // The exchange compares with the old expectation and sets the new one in a single step, so it
    // has to run for each name, whether or not the value is printed.
    if (std::exchange(next, value + 1) != value) text += '=' + std::to_string(value);
  }
  return text;
}

TEST_F(TypeLibraryTest, HoldsTheEnumerations) {
  const std::pair<std::string_view, std::string_view> kExpected[] = {
      {"LayerType", "mcPointLayer mcLineLayer mcPolygonLayer mcImageLayer"},
      {"ShapeType", "mcPointShape mcLineShape mcPolygonShape mcMultiPointShape"},
      {"ImageFormat", "mcBMP mcJPEG mcPNG mcGIF"},
      {"LabelStyle", "mcDefault=1 mcPolygonCenter mcShield mcLabelShortLines=8"},
      {"SearchMethod", "mcInside mcIntersect mcPointInPolygon"},
      {"PointStyle",
       "mcCirclePoint mcStarPoint mcRhombPoint mcSquarePoint mcTrianglePoint mcCrossPoint "
       "mcCircleWithSmallCenter mcCircleWithLargeCenter mcSquareWithSmallCenter "
       "mcSquareWithLargeCenter mcBitmapPoint=500"},
      {"LineStyle",
       "mcInvisibleLine mcSolidLine mcDashLine mcDotLine mcDashDotLine mcDashDotDotLine "
       "mcRailroadLine mcRoadLine mcDashRoadLine mcDotRoadLine mcDashDotRoadLine "
       "mcDashDotDotRoadLine mcRoad2Line"},
      {"FillStyle",
       "mcTransparentFill mcSolidFill mcHorizontalFill mcVerticalFill mcUpwardDiagonalFill "
       "mcDownwardDiagonalFill mcCrossFill mcDiagonalCrossFill mcLightGrayFill mcGrayFill "
       "mcDarkGrayFill mcBitmapFill"},
      {"TextAlign", "mcLeft mcRight mcCenter"},
      {"DrawingUnits", "mcMapUnits mcPixels"},
      {"FieldType", "mcChar=1 mcInteger mcDouble mcBoolean mcDate"},
      {"RouteType", "mcShortest mcQuickest"},
      {"CompassDirection",
       "mcNorth mcNortheast mcEast mcSoutheast mcSouth mcSouthwest mcWest mcNorthwest"},
      {"SpeedUnit", "mcMilesPerHour mcKilometersPerHour"},
      {"MeasureUnit",
       "mcMeter=9001 mcFoot mcSurveyFoot mcAmericanFoot mcClarkeFoot mcIndianFoot mcLink "
       "mcBenoitLink mcSearsLink mcBenoitChain mcSearsChain mcSearsYard mcIndianYard mcFathom "
       "mcNauticalMile=9030 mcGermanMeter mcSearsFoot mcChainUS mcLinkUS mcMileUS mcKilometer "
       "mcYardClarke mcChainClarke mcYardBenoit1895A=9050 mcFootBenoit1895A mcChainBenoit1895A "
       "mcLinkBenoit1895A mcYardBenoit1895B=9060 mcFootBenoit1895B mcFoot1865=9070 "
       "mcFootIndian1937=9081 mcFootIndian1962 mcFootIndian1975 mcYardIndian1937=9085 "
       "mcYardIndian1962 mcYardIndian1975 mcMile=9093 mcFootGoldCoast mcRadian=9101 mcDegree "
       "mcArcMinute mcArcSecond mcGrad mcGon mcMicroradian=9109 mcMinuteCentesimal=9112 "
       "mcSecondCentesimal mcMil6400"},
  };
  // The 15 enumerations listed above and the one of the coordinate system codes, which comes last
  // and is checked only at its beginning.
  ASSERT_EQ(library_->enumerations.size(), 16u);
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    EXPECT_EQ(library_->enumerations[i].name, kExpected[i].first);
    EXPECT_EQ(Spell(library_->enumerations[i]), kExpected[i].second);
  }
  const EnumInfo& codes = library_->enumerations.back();
  EXPECT_EQ(codes.name, "CoordSystemCode");
  EXPECT_THAT(Spell(codes), testing::StartsWith("mcGCS_Airy1830=4001 "));
}

/// Stands in for an object: every slot of its table of virtual functions answers its own number.
/// The two words before the table, which tell the C++ type, are those of the real object.
class SlotReporter {
 public:
  // Copies two words from the real object's table and keeps no pointer to the object, so the
  // object may be released as soon as the constructor returns.
  explicit SlotReporter(IDispatch* real) {
    std::copy_n(*reinterpret_cast<const Slot* const*>(real) - kPrefix, kPrefix, table_.begin());
    // Expands to one assignment per slot, each with its own instance of Answer. Slot 0 lands at
    // index 2, just after the prefix.
    [&]<HRESULT... kSlot>(std::integer_sequence<HRESULT, kSlot...>) {
      ((table_[kPrefix + kSlot] = &Answer<kSlot>), ...);
    }
    (std::make_integer_sequence<HRESULT, kSlots>());
  }

  // Calls the function on the false object and returns the number of the slot that the call went
  // through. An object starts with a pointer to its table, so the address of a variable that holds
  // such a pointer can pass for one. The arguments are zeroed, which makes them empty variants.
  HRESULT SlotOf(const Function& function) {
    std::array<VARIANT, kMostParameters> values{};
    const Slot* object = &table_[kPrefix];
    return function.call(reinterpret_cast<IDispatch*>(&object), values.data());
  }

 private:
  using Slot = HRESULT (*)();
  // The slots must cover the longest interface, because a call beyond them would read past the end
  // of the table.
  static constexpr int kPrefix = 2, kSlots = 100;

  template <HRESULT kSlot>
  static HRESULT Answer() {
    return kSlot;
  }

  std::array<Slot, kPrefix + kSlots> table_;
};

TEST_F(TypeLibraryTest, MemberTablesFollowTheSlotsOfTheirInterfaces) {
  for (const ClassInfo* info : library_->classes) {
    SlotReporter reporter(Create(*info).get());
    // IDispatch takes slots 0 to 6: three from IUnknown and four of its own.
    HRESULT slot = 7;  // After those of IDispatch.
    std::vector<DISPID> ids;
    for (const Member& member : info->dual->GetMembers()) {
      SCOPED_TRACE(std::string(info->name) + '.' + WideToUtf8(member.name));
      // Identifiers must be unique within an interface; the list starts afresh for each class.
      EXPECT_THAT(ids, testing::Not(Contains(member.id)));
      ids.push_back(member.id);
      // A member's functions take consecutive slots in this order, and those it lacks take none.
      // If the first member has a getter and a setter, they are slots 7 and 8, and the next member
      // starts at 9.
      for (const Function& function : {member.method, member.get, member.put, member.put_ref}) {
        if (!function) continue;
        EXPECT_EQ(reporter.SlotOf(function), slot++);
      }
    }
  }
}

}  // namespace
}  // namespace orvane::test
