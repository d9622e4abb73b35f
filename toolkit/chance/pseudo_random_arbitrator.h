#pragma once

#include <utility>
#include <vector>

namespace VEKT {

struct ProbabilityCase {
  char16_t id = 0;
  float baseProbability = 0;
  float currentProbability = 0;
  float occurances = 0;
};

/// Picks characters by probability, favouring those that have so far come up less often than they should.
class PseudoRandomArbitrator {
 public:
  std::vector<ProbabilityCase> data;
  float totalOccurances = 0;
  float pseudoM = 0;  ///< How hard the probabilities are corrected.

  PseudoRandomArbitrator(const std::vector<std::pair<char16_t, float>>& baseListing, float pseudoMultiplier);

  /// Logs an error and gives '?' if the probabilities add up to less than the number drawn.
  char16_t Arbitrate();

 private:
  std::vector<float> Probabilities() const;
};

}  // namespace VEKT
