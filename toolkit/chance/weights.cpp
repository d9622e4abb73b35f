/*
 * Picks positions by walking a running sum up to a random mark between 0 and the total.
 */
#include "toolkit/chance/weights.h"

#include <numeric>

#include "platform/engine/console.h"
#include "platform/engine/random.h"

namespace VEKT::weights {

float Sum(std::span<const float> weights) {
  return std::accumulate(weights.begin(), weights.end(), 0.f);
}

std::optional<std::size_t> FirstReaching(std::span<const float> weights, float mark) {
  float sum = 0;
  for (std::size_t index = 0; index < weights.size(); ++index) {
    sum += weights[index];
    // With weights 1 and 3, mark 1 gives position 0 and mark 2 gives position 1; an empty list
    // gives nothing.
    if (mark <= sum) return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> Pick(std::span<const float> weights) {
  const auto picked = FirstReaching(weights, rng::Range(0, Sum(weights)));
  if (!picked) console::Error("Fallen Through!!");
  return picked;
}

}  // namespace VEKT::weights
