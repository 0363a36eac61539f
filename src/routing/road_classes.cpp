/*
 * Keeps a speed for each class name, read from an INI file or added singly. Names are put in upper
 * case both when stored and when looked up, so the two must go on using the same conversion.
 */
#include "routing/road_classes.h"

#include "platform/system/code_page.h"
#include "platform/system/ini_file.h"
#include "platform/system/saturate.h"
#include "server/file.h"
#include "server/number_text.h"

namespace orvane {
namespace {

std::u16string InUpperCase(std::string_view name) {
  std::u16string wide = AnsiToWide(name);
  for (char16_t& c : wide) c = CharUpper(c);
  return wide;
}

}  // namespace

void CRoadClasses::Add(std::string_view name, LONG speed) { speeds_[InUpperCase(name)] = speed; }

bool CRoadClasses::Load(std::string_view ini_path) {
  // Cleared before the file is opened, so a failed read leaves no old classes behind.
  speeds_.clear();
  const auto entries = ReadIniSection(CFile::Open(ini_path).ReadAll(), "RoadClasses");
  for (const auto& [name, speed] : entries) {
    if (!name.empty() && !speed.empty()) Add(name, Saturate(ParseNumber(speed)));
  }
  // Counts the entries read, not those kept: a section with only blank speeds gives true and no
  // classes.
  return !entries.empty();
}

LONG CRoadClasses::SpeedOf(std::string_view name) const {
  const auto found = speeds_.find(InUpperCase(name));
  return found == speeds_.end() ? 0 : found->second;
}

}  // namespace orvane
