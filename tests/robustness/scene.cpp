/*
 * Turns expressions into script functions and runs them to make objects in many states, on a map
 * that they share. Each subject becomes a numbered function in the text of one Page, so it is
 * evaluated anew whenever Build runs. Build must come before Draw, because it makes the map that
 * is drawn. Bystanders come from other procedures of the same page and serve as arguments.
 */
#include "tests/robustness/scene.h"

#include <algorithm>
#include <limits>

#include "tests/robustness/web_site.h"

namespace orvane::test {
namespace {

// Each of these gives three subjects: the layer, its recordset and that recordset closed. The 8
// expressions thus make 24.
constexpr const char* kLayers[] = {
    R"(FileLayer("towns.shp"))",
    R"(Roads())",
    R"(Joined())",
    R"(FileLayer("areas.tab"))",
    R"(Labelled(MemoryPoints(), "label"))",
    R"(Labelled(MemoryShapes(), "label"))",
    R"(Labelled(Rows(), "NAME"))",
    R"(Labelled(Route(Network()), "NAME"))",
};

// These are taken as they stand. The name data in them is the constant that Page puts into the
// text.
constexpr const char* kOthers[] = {
    R"(Atlas())",
    R"(Reprojected())",
    R"(Reprojected().Layer(0))",
    R"(Added(data & "field.box"))",
    R"(FileLayer("towns.shp").LabelFont)",
    R"(Roads().LabelFont)",
    R"(Roads().Renderer)",
    R"(Roads().Renderer.Feature(1))",
    R"(Roads().Renderer.Feature(1).ShieldSymbol)",
    R"(Roads().Recordset.CalculateStatistics("RANK"))",
    R"(Roads().SearchExpression("RANK > 9"))",
    R"(Haloed())",
    R"(Styled(mcStarPoint, mcRailroadLine, mcCrossFill))",
    R"(Styled(mcBitmapPoint, mcDashRoadLine, mcBitmapFill))",
    R"(Spot(3, 4))",
    R"(Box())",
    R"(Path(mcLineShape))",
    R"(Figure(mcPolygonShape))",
    R"(System(mcGCS_WGS1984))",
    R"(System(23031))",
    R"(Legend())",
    R"(Callout())",
    R"(Callouts())",
    R"(Shown(MemoryPoints()))",
    R"(Shown(MemoryShapes()))",
    R"(Builder())",
    R"(Network())",
    R"(Shown(Route(Network())))",
    R"(Disposed(Reprojected()))",
    R"(Disposed(Network()))",
    R"(Disposed(Shown(Route(Network()))))",
    R"(Closed(Joined()))",
    R"(Closed(Added(data & "field.box")))",
    R"(Orphaned(FileLayer("areas.shp")))",
};

// For Roads() in the first place this adds a function Subject0 with the line "Set Subject0 =
// Roads()". Assigning to the function's own name is how it returns a result, and Set is needed
// because the result is an object.
std::string SourceFor(const std::vector<Subject>& subjects) {
  std::string source = ReadFile(SourcePath("tests/robustness/scene.vbs"));
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    const std::string name = "Subject" + std::to_string(i);
    source += "Function " + name + "\nSet " + name + " = " + subjects[i] + "\nEnd Function\n";
  }
  return source;
}

}  // namespace

std::vector<Subject> AllSubjects() {
  std::vector<Subject> subjects;
  for (const ClassInfo* info : WebSite::Get().type_library().classes) {
    subjects.push_back("Fresh(\"" + std::string(info->name) + "\")");
  }
  for (const std::string layer : kLayers) {
    subjects.insert(subjects.end(),
                    {layer, layer + ".Recordset", "Closed(" + layer + ".Recordset)"});
  }
  subjects.insert(subjects.end(), std::begin(kOthers), std::end(kOthers));
  return subjects;
}

Scene::Scene(const std::vector<Subject>& subjects)
    : count_(subjects.size()), page_(WebSite::Get().DataFolder(), SourceFor(subjects)) {}

std::vector<Variant> Scene::Build() const {
  // The map is replaced first, so that subjects which are put on a map, or are parts of it, belong
  // to the new one.
  page_.Run("NewMap");
  std::vector<Variant> objects;
  for (std::size_t i = 0; i < count_; ++i) {
    objects.push_back(page_.Run("Subject" + std::to_string(i)));
  }
  return objects;
}

bool Scene::Draw(const Variant& object) const {
  // Try is used here, not Run, as an error is a valid answer for a spoilt object. The picture is
  // drawn even if Use fails, since a half-applied object may still have changed the map.
  const HRESULT used = page_.Try("Use", {object}).outcome;
  return page_.Try("Picture").outcome == S_OK && used == S_OK;
}

std::vector<Variant> Scene::Bystanders() const {
  using Double = std::numeric_limits<double>;
  std::vector<Variant> objects;
  for (const Variant& array :
       {page_.Run("Bystanders"), page_.Run("Tainted", {Variant(Double::quiet_NaN())}),
        page_.Run("Tainted", {Variant(Double::infinity())}),
        page_.Run("Tainted", {Variant(Double::max())}),
        page_.Run("Sized", {Variant(std::numeric_limits<LONG>::max())})}) {
    // The arrays are gone after the loop, so their elements are copied out.
    std::ranges::transform(SafeArrayElements<VARIANT>(array.parray), std::back_inserter(objects),
                           Variant::CopyOf);
  }
  return objects;
}

}  // namespace orvane::test
