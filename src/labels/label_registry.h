#pragma once

#include <unordered_map>

#include "labels/label_candidates.h"

namespace orvane {

/// Where the labels of one layer were placed, by the keys that their caller gave them.
class CLabelRegistry {
 public:
  void Add(int key, const LabelCandidate& place) { places_.emplace(key, place); }

  /// Null for a label that found no place.
  const LabelCandidate* Lookup(int key) const {
    const auto found = places_.find(key);
    return found == places_.end() ? nullptr : &found->second;
  }

 private:
  std::unordered_map<int, LabelCandidate> places_;
};

}  // namespace orvane
