#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/// What all the weighted choices have in common.
namespace VEKT::weights {

float Sum(std::span<const float> weights);

/// The first position at which the running sum reaches `mark`.
std::optional<std::size_t> FirstReaching(std::span<const float> weights, float mark);

/// A random position, each as likely as its weight says. Logs an error when there is none to pick.
std::optional<std::size_t> Pick(std::span<const float> weights);

/// The first position of `item`, or -1.
template <class T>
int IndexOf(const std::vector<T>& items, const T& item) {
  const auto found = std::find(items.begin(), items.end(), item);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace VEKT::weights
