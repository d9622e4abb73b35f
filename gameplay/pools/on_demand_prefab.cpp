/*
 * Chooses one template from a spawn table by filtering the rows on request and level, then letting
 * a random draw fall into one survivor's weight interval.
 */
#include "gameplay/pools/on_demand_prefab.h"

#include <algorithm>

#include "core/math/math_function.h"
#include "platform/engine/random.h"

namespace quorin::gameplay {

Ref<Template> OnDemandPrefab::GetObject(const std::optional<std::vector<Ref<Template>>>& requested,
                                        int level) const {
  std::vector<Ref<Template>> candidates;
  std::vector<float> weights;
  for (const Item& item : items) {
    const bool isRequested = !requested || std::ranges::count(*requested, item.obstaclePrefab) > 0;
    const bool isAllowed = spawnOnExactLevel ? item.requiredLevel == level : item.requiredLevel <= level;
    if (!isRequested || !isAllowed) continue;
    // Both lists grow in step, because a bound's index is later used to pick its candidate.
    candidates.push_back(item.obstaclePrefab);
    weights.push_back(item.spawnProbability);
  }
  // A lone candidate needs no draw and is returned whatever its weight, even 0.
  if (candidates.size() == 1) return candidates.front();

  const std::vector<core::PriorityBound> bounds = core::MathFunction::GetPriorityBound(weights);
  const float draw = rng::Value();
  for (std::size_t index = 0; index < candidates.size(); ++index) {
    if (bounds[index].lowerPriority <= draw && draw < bounds[index].higherPriority) return candidates[index];
  }
  return {};
}

}  // namespace quorin::gameplay
