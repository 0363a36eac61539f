#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace orvane {

/// Values by key, within a budget of bytes: storing beyond it drops the values used least
/// recently. Each value states its own size; the cache adds what it takes to keep it. It takes no
/// lock of its own.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t byte_limit) : byte_limit_(byte_limit) {}

  /// Marks the value as the most recently used. Null when there is none.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  /// In the place of any value of the key. False, and nothing kept, when it alone exceeds the
  /// budget.
  bool Insert(const Key& key, Value value, std::size_t bytes) {
    Erase(key);
    bytes += kBytesPerEntry;
    if (bytes > byte_limit_) return false;
    while (bytes_ + bytes > byte_limit_) Erase(entries_.back().key);
    entries_.push_front({key, std::move(value), bytes});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    return true;
  }

  void Erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    const Position position = found->second;
    bytes_ -= position->bytes;
    index_.erase(found);
    entries_.erase(position);  // Last, since `key` may be the entry's own.
  }

  /// What the values take, with the keys and the cache's own bookkeeping.
  std::size_t bytes() const { return bytes_; }
  std::size_t byte_limit() const { return byte_limit_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t bytes;
  };
  using Position = typename std::list<Entry>::iterator;

  /// A node of the list and one of the index, each with two pointers, and a bucket.
  static constexpr std::size_t kBytesPerEntry =
      sizeof(Entry) + sizeof(Key) + sizeof(Position) + 5 * sizeof(void*);

  std::size_t byte_limit_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  ///< The most recently used first.
  std::unordered_map<Key, Position, Hash> index_;
};

}  // namespace orvane
