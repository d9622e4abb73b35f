#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/math/scalar.h"
#include "toolkit/chance/weights.h"

namespace VEKT {

/// A weighted choice that remembers its last picks, to make streaks rarer or more common than chance would.
template <class T>
class PseudoChancedList {
 public:
  int pseudoSize = 20;          ///< How many picks are remembered; less than 1 counts as 1.
  std::vector<int> pseudoList;  ///< The positions last picked, oldest first.
  float tightnessFactor = 1;    ///< Above 0 it evens the picks out; below 0 it favours repeats.
  std::vector<T> items;
  std::vector<float> chances;          ///< The weights for the next pick.
  std::vector<float> chancesOriginal;  ///< The share of the picks that each item should get.
  T dummy{};                           ///< What a roll gives, with an error, when there is nothing to pick.

  /// How hard the weights are corrected, which grows as the history fills.
  float pseudoStrength() const { return std::max(tightnessFactor, 0.f) * pseudoList.size() / HistorySize(); }
  /// What the item just picked gains in weight.
  float clusterStrength() const { return std::max(-tightnessFactor, 0.f); }

  /// Starts afresh, without items or history.
  void Refresh(int size, float strength) {
    items.clear();
    chances.clear();
    chancesOriginal.clear();
    pseudoList.clear();
    tightnessFactor = strength;
    pseudoSize = size;
  }

  void Add(T item, float chance) {
    items.push_back(std::move(item));
    chances.push_back(chance);
    chancesOriginal.push_back(chance);
  }

  /// Scales all weights so that the original ones add up to 1. Does nothing if they add up to 0.
  void Normalize() {
    const float sum = weights::Sum(chancesOriginal);
    if (sum == 0) return;
    for (float& chance : chances) chance /= sum;
    for (float& chance : chancesOriginal) chance /= sum;
  }

  /// -1 for an item that is not listed.
  int GetIndex(const T& item) const { return weights::IndexOf(items, item); }

  T Roll() {
    const auto picked = weights::Pick(chances);
    if (!picked) return dummy;
    if (pseudoList.size() >= HistorySize()) pseudoList.erase(pseudoList.begin());
    pseudoList.push_back(static_cast<int>(*picked));
    CorrectChances();
    chances[*picked] += clusterStrength();
    return items.at(*picked);
  }

 private:
  std::size_t HistorySize() const { return std::max(pseudoSize, 1); }

  void CorrectChances() {
    for (int index = 0; index < std::ssize(chances); ++index) {
      const float frequency = static_cast<float>(std::ranges::count(pseudoList, index)) / pseudoList.size();
      const float base = chancesOriginal.at(index);
      chances[index] = Clamp01(base + pseudoStrength() * (base - frequency));
    }
  }
};

}  // namespace VEKT
