#include "platform/system/lru_cache.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvane {
namespace {

/// A key whose copies fail after a number of them, as when memory runs out while the cache grows.
struct Key {
  int value = 0;
  static inline int copies_left = -1;

  explicit Key(int number) : value(number) {}
  Key(const Key& other) : value(other.value) {
    if (copies_left == 0) throw std::bad_alloc();
    --copies_left;
  }
  Key& operator=(const Key&) = default;
  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
  std::size_t operator()(const Key& key) const { return std::hash<int>()(key.value); }
};

TEST(LruCache, DropsTheValuesUsedLeastRecentlyBeyondItsBudget) {
  using Cache = SharedLruCache<int, std::string>;
  Cache sizing(1 << 20);
  sizing.Insert(0, "", 100);
  const std::size_t entry = sizing.bytes();  // 100 bytes and the cache's own for one entry

  Cache cache(3 * entry);
  for (int key = 1; key <= 3; ++key) cache.Insert(key, std::to_string(key), 100);
  EXPECT_EQ(cache.Find(1), "1");  // 2 is now the least recently used
  cache.Insert(4, "4", 100);
  EXPECT_EQ(cache.Find(2), std::nullopt);
  EXPECT_EQ(cache.Find(1), "1");
  EXPECT_EQ(cache.Find(3), "3");
  EXPECT_EQ(cache.bytes(), 3 * entry);

  EXPECT_FALSE(cache.Insert(5, "5", 3 * entry));
  EXPECT_EQ(cache.FindOrInsert(6, 3 * entry, [] { return std::string("6"); }), std::nullopt);
  EXPECT_EQ(cache.FindOrInsert(1, 100, [] { return std::string("made"); }), "1");
  EXPECT_EQ(cache.FindOrInsert(7, 100, [] { return std::string("7"); }), "7");
  EXPECT_EQ(cache.Find(7), "7");
}

TEST(LruCache, StaysWholeWhenMemoryRunsOutWhileAValueIsKept) {
  LruCache<Key, int, KeyHash> sizing(1 << 20);
  sizing.Insert(Key(0), 0, 10);
  LruCache<Key, int, KeyHash> cache(sizing.bytes());  // Room for one value.
  cache.Insert(Key(1), 1, 10);
  for (const int copies : {0, 1}) {  // In the list, or in its index.
    Key::copies_left = copies;
    EXPECT_THROW(cache.Insert(Key(2), 2, 10), std::bad_alloc);
    Key::copies_left = -1;
    EXPECT_EQ(cache.Find(Key(2)), nullptr);
    for (const int key : {3, 4}) {
      EXPECT_TRUE(cache.Insert(Key(key), key, 10));
      EXPECT_EQ(*cache.Find(Key(key)), key);
    }
    EXPECT_EQ(cache.Find(Key(3)), nullptr);
    EXPECT_EQ(cache.bytes(), sizing.bytes());
  }
}

TEST(LruCache, ThreadsShareOneCache) {
  SharedLruCache<int, int> cache(1 << 12);
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < 1000; ++i) {
        const int key = i % 50;
        // Every value fits, so each call gives one: the key's own, whoever made it.
        EXPECT_EQ(cache.FindOrInsert(key, 8, [&] { return key * 2; }), key * 2);
        cache.Insert(-1 - (thread * 1000 + i), i, 8);
      }
    });
  }
}

}  // namespace
}  // namespace orvane
