/*
 * Reads a file of random bytes through CBufferedFile in random steps and compares each result with
 * the same bytes in memory. The generator has its default seed, so each run takes the same steps.
 */
#include "server/buffered_file.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/files.h"

namespace orvane::test {
namespace {

TEST(BufferedFile, GivesTheFilesBytesHoweverItIsRead) {
  std::mt19937 random;
  std::string bytes(500'000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  const TempFolder folder;
  WriteFile(folder / "a", bytes);

  CBufferedFile file(CFile::Open(folder / "a"));
  std::size_t position = 0;
  for (int step = 0; step < 5000; ++step) {
    // May land up to 4999 bytes past the end, where nothing remains to be read.
    if (step % 7 == 0) file.Seek(position = random() % (bytes.size() + 5000));
    const std::size_t count = random() % (1u << random() % 18);
    const std::string expected = bytes.substr(std::min(position, bytes.size()), count);
    if (step % 2 == 0) {
      std::vector<BYTE> buffer(count);
      buffer.resize(file.Read(buffer));
      ASSERT_TRUE(AsText(buffer) == expected) << step;
    } else if (expected.size() == count && count <= CBufferedFile::kLargestWindow) {
      ASSERT_TRUE(AsText(file.Take(count)) == expected) << step;
    } else {
      ASSERT_THROW(file.Take(count), CArchiveException);
      // The position stays as it was, so the next step without a Seek also checks that a failed
      // Take consumed nothing.
      continue;
    }
    position += expected.size();
    ASSERT_EQ(file.GetRemaining(), bytes.size() - std::min(position, bytes.size()));
  }
}

}  // namespace
}  // namespace orvane::test
