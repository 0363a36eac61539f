#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "tests/robustness/arguments.h"
#include "tests/robustness/scene.h"
#include "tests/robustness/web_site.h"
#include "tests/support/objects.h"
#include "tests/support/shapefiles.h"

// Most of what these tests find ends the process, more surely so under the sanitizers.

namespace orvane::test {
namespace {

/// Makes the call, which must end in an error without a result or in success. True for the latter.
bool Call(const Variant& object, const Operation& operation, std::vector<Variant> arguments = {}) {
  // An empty folder's name stands for the root, where a test has no business.
  if (operation.member.name == u"RemoveTempFiles" && ToText(arguments[0]).empty()) return false;
  const bool prints = operation.member.name == u"Trace";
  if (prints) testing::internal::CaptureStderr();
  const Reply reply =
      Invoke(*object.pdispVal, operation.member.id, operation.flag, std::move(arguments));
  if (prints) testing::internal::GetCapturedStderr();
  EXPECT_TRUE(reply.outcome == S_OK || (FAILED(reply.outcome) && reply.value.vt == VT_EMPTY));
  return reply.outcome == S_OK;
}

void ReadProperties(const Variant& object) {
  for (const Operation& operation : OperationsOf(*object.pdispVal)) {
    if (operation.flag != DISPATCH_PROPERTYGET) continue;
    Call(object, operation, std::vector(operation.function.Inputs().size(), Variant(0)));
  }
}

/// Ordinary arguments; each hostile value in each place among ordinary ones; and, turn by turn,
/// hostile values in all places at once.
std::vector<std::vector<Variant>> CasesFor(const Operation& operation, const Arguments& arguments,
                                           const Variant& itself) {
  const std::vector<Variant> ordinary = arguments.Ordinary(operation);
  std::vector<std::vector<Variant>> cases{ordinary}, all_hostile;
  for (std::size_t place = 0; place < ordinary.size(); ++place) {
    const std::vector<Variant> values = arguments.Hostile(operation, place, itself);
    if (place == 0 && ordinary.size() > 1) all_hostile.assign(values.size(), ordinary);
    for (const Variant& value : values) cases.emplace_back(ordinary)[place] = value;
    for (std::size_t i = 0; i < all_hostile.size(); ++i) {
      all_hostile[i][place] = values[i % values.size()];
    }
  }
  cases.insert(cases.end(), all_hostile.begin(), all_hostile.end());
  return cases;
}

/// Tries each case on a subject as it was made, and after each change reads it and draws it.
void TryEveryCase(const Scene& scene, const Arguments& arguments, const Operation& operation) {
  SCOPED_TRACE(WideToUtf8(operation.member.name));
  const Variant first = scene.Build()[0];
  Variant object = first;
  for (std::vector<Variant>& values : CasesFor(operation, arguments, first)) {
    for (Variant& value : values) {
      if (value.vt == VT_DISPATCH && value.pdispVal == first.pdispVal) value = object;
    }
    if (!Call(object, operation, values) || operation.flag == DISPATCH_PROPERTYGET) continue;
    ReadProperties(object);
    scene.Draw(object);
    // An assignment is undone by the next one.
    if (operation.flag == DISPATCH_METHOD) object = scene.Build()[0];
  }
}

void TryEveryOperation(const Subject& subject) {
  const Scene scene({subject});
  const Arguments arguments(scene.Bystanders());
  const Variant object = scene.Build()[0];
  ASSERT_EQ(object.vt, VT_DISPATCH);
  ASSERT_TRUE(scene.Draw(object));
  for (const Operation& operation : OperationsOf(*object.pdispVal)) {
    TryEveryCase(scene, arguments, operation);
  }
}

#ifdef __x86_64__
/// Calls a slot of the interface itself, with null for the out-parameter at `null_place`. This
/// processor passes integers, reals and `VARIANT`s apart from each other, so one signature serves.
HRESULT CallWithNull(IDispatch* object, std::size_t slot, std::span<const Parameter> parameters,
                     std::vector<Variant> values, std::size_t null_place) {
  std::array<void*, 5> words{};
  std::array<double, 4> reals{};
  std::array<VARIANT, 2> variants{};
  std::size_t word = 0, real = 0, variant = 0;
  values.resize(parameters.size());
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    Variant& value = values[i];
    if (parameters[i].is_out) {
      value = Variant();
      void* place = parameters[i].type == VT_VARIANT ? static_cast<void*>(&value) : &value.byref;
      words.at(word++) = i == null_place ? nullptr : place;
    } else if (parameters[i].type == VT_VARIANT) {
      variants.at(variant++) = value;
    } else if (parameters[i].type == VT_R8) {
      reals.at(real++) = value.dblVal;
    } else {
      words.at(word++) = value.byref;
    }
  }
  using Slot = HRESULT (*)(IDispatch*, void*, void*, void*, void*, void*, double, double, double,
                           double, VARIANT, VARIANT);
  const Slot call = (*reinterpret_cast<const Slot* const*>(object))[slot];
  return std::apply(call, std::tuple_cat(std::tuple(object), words, reals, variants));
}
#endif

class HostileArguments : public testing::Test {
 protected:
  HostileArguments() {
    std::filesystem::current_path(folder_.path());
    CopyExample("cities", folder_.path());
  }
  ~HostileArguments() override { std::filesystem::current_path(home_); }

  void ExpectNothingLeft() const {
    EXPECT_EQ(site_.CanUnloadNow(), S_OK);
    EXPECT_EQ(CountOpenFiles(), open_files_);
  }

  const WebSite& site_ = WebSite::Get();
  const std::filesystem::path home_ = std::filesystem::current_path();
  const TempFolder folder_;
  const std::size_t open_files_ = CountOpenFiles();
};

TEST_F(HostileArguments, GiveAnErrorOrAResultAndLeaveNothingBehind) {
  for (const Subject& subject : AllSubjects()) {
    SCOPED_TRACE(subject);
    TryEveryOperation(subject);
    ExpectNothingLeft();
    if (HasFailure()) break;
  }
}

#ifdef __x86_64__
TEST_F(HostileArguments, NullOutPointersAreRefused) {
  constexpr std::size_t kSlotsOfIDispatch = 7;
  const Arguments arguments(Scene({}).Bystanders());
  for (const Subject& subject : AllSubjects()) {
    const Scene scene({subject});
    const Variant object = scene.Build()[0];
    std::size_t slot = kSlotsOfIDispatch;
    for (const Operation& operation : OperationsOf(*object.pdispVal)) {
      const std::span<const Parameter> parameters = operation.function.parameters;
      for (std::size_t place = 0; place < parameters.size(); ++place) {
        if (!parameters[place].is_out) continue;
        // Some members look at the object's state, or at an index, first.
        EXPECT_THAT(
            CallWithNull(object.pdispVal, slot, parameters, arguments.Ordinary(operation), place),
            testing::AnyOf(E_POINTER, E_FAIL, E_INVALIDARG))
            << subject << '.' << WideToUtf8(operation.member.name);
      }
      ++slot;
    }
  }
}
#endif

/// Hostile settings pile up here, on a few objects that share a map and are handed to each other.
void CallAtRandom(const std::vector<Subject>& subjects, std::mt19937& random) {
  constexpr int kCalls = 100, kCallsPerImage = 10;
  const auto any_of = [&](const auto& items) { return items[random() % items.size()]; };
  const Scene scene({any_of(subjects), any_of(subjects), any_of(subjects)});
  const Arguments arguments(scene.Bystanders());
  std::vector<Variant> objects = scene.Build();
  objects.push_back(scene.Map());
  for (int call = 1; call <= kCalls; ++call) {
    const Variant object = any_of(objects);
    const Operation operation = any_of(OperationsOf(*object.pdispVal));
    std::vector<Variant> values = arguments.Ordinary(operation);
    for (std::size_t place = 0; place < values.size(); ++place) {
      if (random() % 2) continue;
      values[place] = any_of(arguments.Hostile(operation, place, any_of(objects)));
    }
    Call(object, operation, values);
    if (call % kCallsPerImage == 0) scene.Draw(object);
  }
}

TEST_F(HostileArguments, MayPileUpInAnyOrder) {
  constexpr int kRounds = 100;
  const std::vector<Subject> subjects = AllSubjects();
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::mt19937 random(round);
    CallAtRandom(subjects, random);
    ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace orvane::test
