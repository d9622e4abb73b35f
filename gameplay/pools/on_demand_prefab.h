#pragma once

#include <optional>
#include <vector>

#include "platform/assets/template.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// One row of a spawn table.
struct Item {
  Ref<Template> obstaclePrefab;
  int requiredLevel = 0;
  float spawnProbability = 1;  ///< Its weight, 0 to 1.
};

/// Picks templates from a table by level and weight. It creates nothing.
class OnDemandPrefab final : public Component {
 public:
  /// The last one created.
  static inline Ref<OnDemandPrefab> Instance;

  bool spawnOnExactLevel = false;  ///< An item is offered at its required level only, and not from there on.
  std::vector<Item> items;

  /// One of the `requested` templates, or of all, that `level` allows; empty when there is none.
  Ref<Template> GetObject(const std::optional<std::vector<Ref<Template>>>& requested = {},
                          int level = 0) const;

  void OnCreate() override { Instance = this; }
};

}  // namespace quorin::gameplay
