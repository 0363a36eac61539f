#include "data/mapinfo/tab_header.h"

#include <optional>

#include "platform/system/ascii.h"
#include "server/buffered_file.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {
namespace {

constexpr std::uint64_t kLargestTabFile = 1024 * 1024;
constexpr std::uint64_t kRegionCountOffset = 0x144;

/// What follows the words on the first line that begins with them, in any case.
std::optional<std::string_view> FindStatement(std::string_view text, std::string_view words) {
  while (!(text = TrimSpace(text)).empty()) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (StartsWithIgnoringCase(line, words)) return TrimSpace(line.substr(words.size()));
    text.remove_prefix(line.size());
  }
  return std::nullopt;
}

TabHeader::Kind KindOf(std::string_view text) {
  if (FindStatement(text, "Create View")) return TabHeader::Kind::kView;
  if (!FindStatement(text, "Fields")) throw CArchiveException();
  return FindStatement(text, R"("\IsSeamless" = "TRUE")") ? TabHeader::Kind::kSeamless
                                                          : TabHeader::Kind::kNative;
}

}  // namespace

TabHeader ReadTabHeader(std::string_view path) {
  Require(EqualsIgnoringCase(GetFileExtension(path), kTabExtension));
  const CFile file = CFile::Open(path);
  if (file.GetLength() > kLargestTabFile) throw CArchiveException();
  const std::vector<BYTE> bytes = file.ReadAll();
  const std::optional<std::string_view> charset = FindStatement(AsText(bytes), "!charset");
  return {KindOf(AsText(bytes)), charset && !EqualsIgnoringCase(*charset, "Neutral")};
}

int ReadRegionCount(std::string_view tab_path) {
  CBufferedFile file(CFile::Open(CompanionPath(tab_path, ".map")));
  file.Seek(kRegionCountOffset);
  return file.ReadValue<LONG>();
}

}  // namespace orvane
