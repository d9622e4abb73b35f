#pragma once

#include <utility>
#include <vector>

#include "platform/engine/console.h"
#include "toolkit/chance/weights.h"

namespace VEKT {

/// Items to pick from at random, by weight.
template <class T>
class ChancedList {
 public:
  std::vector<T> items;
  std::vector<float> chances;  ///< One weight for each item.
  T dummy{};                   ///< What a roll gives, with an error, when there is nothing to pick.

  int Count() const { return static_cast<int>(items.size()); }
  bool IsEmpty() const { return items.empty(); }

  void Clear() {
    items.clear();
    chances.clear();
  }

  void Add(T item, float chance) {
    items.push_back(std::move(item));
    chances.push_back(chance);
  }

  /// -1 for an item that is not listed.
  int GetIndex(const T& item) const { return weights::IndexOf(items, item); }

  /// An item that is not listed logs an error.
  void ResetChanceFor(const T& item, float chance) {
    if (IsListedElseLog(item)) chances.at(GetIndex(item)) = chance;
  }

  /// An item that is not listed logs an error and weighs 0.
  float GetChanceFor(const T& item) const { return IsListedElseLog(item) ? chances.at(GetIndex(item)) : 0; }

  /// Picks an item and multiplies its weight by `chanceReformMultiplier`, unless that is negative.
  T Roll(float chanceReformMultiplier) {
    const auto picked = weights::Pick(chances);
    if (!picked) return dummy;
    if (chanceReformMultiplier >= 0) chances[*picked] *= chanceReformMultiplier;
    return items.at(*picked);
  }

  /// Picks an item and takes it off the list.
  T RollOneShot() {
    const auto picked = weights::Pick(chances);
    if (!picked) return dummy;
    T item = std::move(items.at(*picked));
    items.erase(items.begin() + *picked);
    chances.erase(chances.begin() + *picked);
    return item;
  }

 private:
  bool IsListedElseLog(const T& item) const {
    const bool isListed = GetIndex(item) >= 0;
    if (!isListed) console::Error("Item not found");
    return isListed;
  }
};

}  // namespace VEKT
