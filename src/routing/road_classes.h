#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/system/types.h"

namespace orvane {

/// The speeds of classes of road, whose names are the same in any case.
class CRoadClasses {
 public:
  /// Replaces a class of the same name.
  void Add(std::string_view name, LONG speed);

  /// Replaces all classes by those of an INI file's section "RoadClasses". False, leaving none,
  /// when that is missing or empty; so too, but by throwing, when the file cannot be read.
  bool Load(std::string_view ini_path);

  /// 0 for an unknown class.
  LONG SpeedOf(std::string_view name) const;

 private:
  std::unordered_map<std::u16string, LONG> speeds_;
};

}  // namespace orvane
