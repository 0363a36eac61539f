#pragma once

#include <string>
#include <vector>

#include "platform/com/type_library.h"
#include "tests/robustness/page.h"

namespace orvane::test {

/// An object of some class in some state, as the expression of scene.vbs that makes it.
using Subject = std::string;

/// A new object of every class, then working ones of every kind, then closed ones.
std::vector<Subject> AllSubjects();

/// A small map, and subjects that are parts of it or can be drawn on it.
class Scene {
 public:
  explicit Scene(const std::vector<Subject>& subjects);

  /// Starts afresh, and gives the subjects.
  std::vector<Variant> Build() const;

  Variant Map() const { return page_.Run("CurrentMap"); }

  /// Hands the object to the map in the ways that its class allows, and draws. False on an error.
  bool Draw(const Variant& object) const;

  /// Objects to pass as arguments: sound ones, then disposed ones, then ones with extreme contents.
  std::vector<Variant> Bystanders() const;

 private:
  std::size_t count_;
  Page page_;
};

}  // namespace orvane::test
