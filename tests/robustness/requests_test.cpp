#include <gtest/gtest.h>
#include <malloc.h>

#include <future>
#include <latch>

#include "tests/robustness/page.h"
#include "tests/robustness/web_site.h"
#include "tests/support/objects.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace orvane::test {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr LONG kManyRequests = 500;
std::int64_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
constexpr LONG kManyRequests = 10'000;

/// The heap keeps a few freed blocks of each small size at hand, and counts them as used. That
/// stock is filled first, so that it is the same every time.
std::int64_t HeapInUse() {
  for (std::size_t size = 16; size <= 1024 + 16; size += 16) {
    const std::vector<std::vector<char>> blocks(16, std::vector<char>(size));
  }
  return mallinfo2().uordblks + mallinfo2().hblkhd;
}
#endif

Variant OpenNetwork() { return Page(WebSite::Get().DataFolder(), "").Run("Network"); }

/// Serves a request with a script engine of its own, and gives the bytes of the response.
std::string Serve(LONG number, const Variant& network) {
  static const std::string source = ReadFile(SourcePath("tests/robustness/requests.vbs"));
  SCOPED_TRACE("request " + std::to_string(number));
  const Variant response =
      Page(WebSite::Get().DataFolder(), source).Run("Serve", {Variant(number), network});
  const auto bytes = VariantBytes(response);
  return bytes ? std::string(bytes->begin(), bytes->end()) : ToText(response);
}

TEST(Threads, EightGiveTheBytesThatOneGives) {
  constexpr LONG kThreads = 8, kRequests = 40;
  const Variant network = OpenNetwork();
  const auto serve_all = [&](LONG first) {
    std::vector<std::string> responses(kRequests);
    for (LONG i = 0; i < kRequests; ++i) {
      const LONG number = (first + i) % kRequests;
      responses[number] = Serve(number, network);
    }
    return responses;
  };

  // The threads come first, so that they also meet in what is set up on first use. They start in
  // pairs: each has one other doing the same as itself, and six doing something else.
  std::latch start(kThreads);
  std::vector<std::future<std::vector<std::string>>> threads;
  for (LONG thread = 0; thread < kThreads; ++thread) {
    threads.push_back(std::async(std::launch::async, [&, thread] {
      start.arrive_and_wait();
      return serve_all(thread / 2);
    }));
  }
  for (const auto& thread : threads) thread.wait();

  const std::vector<std::string> alone = serve_all(0);
  for (auto& thread : threads) {
    const std::vector<std::string> responses = thread.get();
    for (LONG number = 0; number < kRequests; ++number) {
      EXPECT_TRUE(!alone[number].empty() && responses[number] == alone[number]) << number;
    }
  }
}

TEST(ManyRequests, LeaveMemoryAndFilesWhereTheFirstHundredDid) {
  constexpr LONG kFirstRequests = 100;
  // Less than the smallest block, were it lost by each request of one kind.
  constexpr std::int64_t kHeapSlack = kManyRequests;
  const auto serve = [](LONG first, LONG end) {
    const Variant network = OpenNetwork();
    for (LONG number = first; number < end && !HasFailure(); ++number) Serve(number, network);
  };

  serve(0, kFirstRequests);
  const std::size_t files = CountOpenFiles();
  const std::int64_t heap = HeapInUse();

  serve(kFirstRequests, kManyRequests);
  EXPECT_LE(HeapInUse() - heap, kHeapSlack);
  EXPECT_EQ(CountOpenFiles(), files);
  EXPECT_EQ(WebSite::Get().CanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace orvane::test
