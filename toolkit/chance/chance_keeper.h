#pragma once

#include <optional>
#include <vector>

#include "platform/assets/template.h"
#include "toolkit/chance/pseudo_chanced_list.h"

namespace VEKT {

struct ElementChance {
  Ref<Template> element;
  float chance = 1;
};

/// A designer's list of templates to pick from by weight, with few streaks.
class ChanceKeeper final : public Asset {
 public:
  int pseudoSize = 10;        ///< How many picks are remembered.
  float pseudoStrength = 10;  ///< The list's `tightnessFactor`.
  std::vector<ElementChance> options;

  /// Takes in the settings above and forgets all earlier picks.
  void Init();

  /// Before `Init` it logs an error and gives nothing.
  Ref<Template> Roll();

 private:
  std::optional<PseudoChancedList<Ref<Template>>> _clist;
};

}  // namespace VEKT
