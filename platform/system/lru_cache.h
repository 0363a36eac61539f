#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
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
  /// When memory runs out, the cache stays whole and holds no value of the key.
  bool Insert(const Key& key, Value value, std::size_t bytes) {
    Erase(key);
    bytes += kBytesPerEntry;
    if (bytes > byte_limit_) return false;
    while (bytes_ + bytes > byte_limit_) Erase(entries_.back().key);
    entries_.push_front({key, std::move(value), bytes});
    try {
      index_.emplace(key, entries_.begin());
    } catch (...) {
      entries_.pop_front();
      throw;
    }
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

/// An `LruCache` that all threads share. Each call takes its lock once, and hands out copies, so
/// that values are best small or shared.
template <class Key, class Value, class Hash = std::hash<Key>>
class SharedLruCache {
 public:
  explicit SharedLruCache(std::size_t byte_limit) : cache_(byte_limit) {}

  /// Marks the value as the most recently used. None when there is none.
  std::optional<Value> Find(const Key& key) {
    const std::scoped_lock lock(mutex_);
    const Value* found = cache_.Find(key);
    return found ? std::optional<Value>(*found) : std::nullopt;
  }

  /// As `LruCache::Insert`.
  bool Insert(const Key& key, Value value, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    return cache_.Insert(key, std::move(value), bytes);
  }

  /// The value of the key, or else the one that `make` gives, kept with `bytes`. None when there
  /// was none and the new one alone exceeds the budget.
  std::optional<Value> FindOrInsert(const Key& key, std::size_t bytes, auto make) {
    const std::scoped_lock lock(mutex_);
    if (const Value* found = cache_.Find(key)) return *found;
    Value made = make();
    if (!cache_.Insert(key, made, bytes)) return std::nullopt;
    return made;
  }

  /// Erases the value of the key where `drop` holds for it.
  void EraseIf(const Key& key, auto drop) {
    const std::scoped_lock lock(mutex_);
    if (const Value* found = cache_.Find(key); found && drop(*found)) cache_.Erase(key);
  }

  std::size_t bytes() const {
    const std::scoped_lock lock(mutex_);
    return cache_.bytes();
  }

 private:
  mutable std::mutex mutex_;
  LruCache<Key, Value, Hash> cache_;
};

}  // namespace orvane
