/*
 * Draws characters at random while steering their frequencies towards the base probabilities. Each
 * draw computes corrected probabilities from the counts so far, picks by running sum and then
 * updates the counts, which feed the next draw.
 */
#include "toolkit/chance/pseudo_random_arbitrator.h"

#include "platform/engine/console.h"
#include "platform/engine/random.h"
#include "platform/math/scalar.h"
#include "toolkit/chance/weights.h"

namespace VEKT {

PseudoRandomArbitrator::PseudoRandomArbitrator(const std::vector<std::pair<char16_t, float>>& baseListing,
                                               float pseudoMultiplier)
    : pseudoM(pseudoMultiplier) {
  for (const auto& [id, probability] : baseListing) {
    data.push_back({.id = id, .baseProbability = probability});
  }
}

char16_t PseudoRandomArbitrator::Arbitrate() {
  const std::vector<float> probabilities = Probabilities();
  for (std::size_t index = 0; index < data.size(); ++index) {
    data[index].currentProbability = probabilities[index];
  }

  const auto picked = weights::FirstReaching(probabilities, rng::Value());
  if (!picked) {
    // Base probabilities are not scaled before the first pick: with a sum of 0.8, a draw of 0.9
    // lands here and no count changes.
    console::Error("We are in trouble here!!");
    return u'?';
  }
  ++data[*picked].occurances;
  ++totalOccurances;
  return data[*picked].id;
}

std::vector<float> PseudoRandomArbitrator::Probabilities() const {
  std::vector<float> probabilities;
  for (const ProbabilityCase& option : data) probabilities.push_back(option.baseProbability);
  if (totalOccurances == 0) return probabilities;

  for (std::size_t index = 0; index < data.size(); ++index) {
    const float base = probabilities[index];
    // With base 0.5, multiplier 1 and 3 of 4 picks so far, this gives 0.25.
    probabilities[index] = Clamp01(pseudoM * (base - data[index].occurances / totalOccurances) + base);
  }
  if (const float sum = weights::Sum(probabilities); sum > 0) {
    for (float& probability : probabilities) probability /= sum;
  }
  return probabilities;
}

}  // namespace VEKT
