#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each fuzzer defines `Seeds` and `Fuzz`. Besides libFuzzer's own arguments it takes
// `--write-seeds FOLDER`, and then does nothing else.

namespace orvane::fuzz {

/// Small, sound inputs for the mutations to start from.
std::vector<std::string> Seeds();

/// Puts one input through its reader. A failed `EXPECT` is a finding, as a crash is.
void Fuzz(std::string_view input);

/// A path in a folder that lasts as long as the process.
std::string ScratchPath(std::string_view name);

/// Writes a file into that folder, and returns its path.
std::string WriteScratch(std::string_view name, std::string_view bytes);
std::string ReadScratch(std::string_view name);

}  // namespace orvane::fuzz
