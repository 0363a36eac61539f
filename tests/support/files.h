#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

/// The full path of a file of the repository, such as "examples/data/countries.shp".
std::string SourcePath(std::string_view relative);

/// The full path of something built, such as "lib/liborvane.so".
std::string BuildPath(std::string_view relative);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

/// Moves the last write of a file or folder an hour back, as that of data written long before they
/// are read, and waits until its last change is settled: only then does the library keep what it
/// learnt of them for later requests.
void Settle(const std::string& path);

/// As `Settle`, every file of a folder and the folder itself.
void SettleFolder(const std::string& folder);

/// A new, empty folder that is removed with its contents at the end of the scope.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

  /// The names of the files in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

}  // namespace orvane::test
