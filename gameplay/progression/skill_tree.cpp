/*
 * Derives stats and upgrade costs from a skill table and one stored integer for each skill, its
 * level, kept in the preferences under the skill's name. Nothing derived is cached: a call finds
 * the row, reads the level and walks up from the base value. Upgrading neither checks nor charges
 * the cost, so a caller that wants payment has to ask for the price before it upgrades.
 */
#include "gameplay/progression/skill_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/console.h"
#include "platform/storage/prefs.h"

namespace quorin::gameplay {
namespace {

int LevelOf(const Skill& row) {
  return prefs::GetInt(row.skillName);
}

// With base 100 and factor 0.1, level 3 gives about 133.1 by percentage and 130 otherwise.
float StatAt(const Skill& row, int level) {
  float stat = row.stateBaseValue;
  for (int step = 0; step < level; ++step) {
    stat += row.stateIncreaseFactor * (row.stateIncreaseByPercentage ? stat : row.stateBaseValue);
  }
  return stat;
}

double CostAfter(const Skill& row, int upgradesBought) {
  double cost = row.baseCostValue;
  for (int upgrade = 1; upgrade <= upgradesBought; ++upgrade) {
    if (row.stateIncreaseByPercentage) {
      const float progress = static_cast<float>(upgrade) / static_cast<float>(row.maximumLevel);
      const double exponent = static_cast<double>(row.costIncreasedFactor) * upgrade;
      // The floor of 2 keeps a small base from shrinking the power. With base 100, maximum level
      // 10 and factor 1, the first two upgrades add about 10 and 400.
      cost += std::pow(std::max(row.baseCostValue * progress, 2.0), exponent);
    } else {
      // Builds on the running cost, so the steps widen: base 10 with factor 0 gives 20, then 60,
      // then 240.
      cost += cost * upgrade * (row.costIncreasedFactor + 1);
    }
  }
  return cost;
}

}  // namespace

std::string SkillTree::GetSkillName(int index) const {
  const Skill* row = Find(index);
  return row ? row->skillName : "Invalid SkillIndex";
}

int SkillTree::GetCurrentLevelOfSkill(SkillId id) const {
  const Skill* row = Find(id);
  return row ? LevelOf(*row) : -1;
}

int SkillTree::GetMaximumLevelOfSkill(SkillId id) const {
  const Skill* row = Find(id);
  return row ? row->maximumLevel : -1;
}

float SkillTree::GetBaseValueOfSkill(SkillId id) const {
  const Skill* row = Find(id);
  return row ? row->stateBaseValue : -1;
}

float SkillTree::GetIncraseFactorOfSkill(SkillId id) const {
  const Skill* row = Find(id);
  return row ? row->stateIncreaseFactor : -1;
}

bool SkillTree::IsIncreaseByPercentage(SkillId id) const {
  const Skill* row = Find(id);
  return row && row->stateIncreaseByPercentage;
}

float SkillTree::GetUpgradeProgression(SkillId id) const {
  const Skill* row = Find(id);
  if (!row) return -1;
  if (row->maximumLevel <= 0) return 0;
  return static_cast<float>(LevelOf(*row)) / static_cast<float>(row->maximumLevel);
}

float SkillTree::GetCurrentStatOfSkill(SkillId id) const {
  const Skill* row = Find(id);
  return row ? StatAt(*row, LevelOf(*row)) : -1;
}

float SkillTree::GetStatOfLevelAtSkill(SkillId id, int skillLevel) const {
  const Skill* row = Find(id);
  return row && skillLevel < row->maximumLevel ? StatAt(*row, skillLevel) : -1;
}

double SkillTree::GetUpgradeCostForNextLevel(SkillId id) const {
  const Skill* row = Find(id);
  if (!row) return std::holds_alternative<int>(id) ? 0 : -1;
  // DegradeSkill and ResetSkill can take a skill below its initial level, where climbing back is
  // priced at 0.
  if (LevelOf(*row) < row->initialLevel) return 0;

  // Levels granted at the start are not counted: at level 4 with initial level 2, two upgrades
  // were bought.
  const int upgradesBought = LevelOf(*row) - row->initialLevel;
  if (upgradesBought >= row->maximumLevel) {
    console::Info("Already Reached Maximum Level");
    return -1;
  }
  return CostAfter(*row, upgradesBought);
}

void SkillTree::UpgradeSkill(SkillId id) {
  const Skill* row = Find(id);
  if (!row) return;
  if (LevelOf(*row) < row->maximumLevel) {
    prefs::SetInt(row->skillName, LevelOf(*row) + 1);
  } else {
    console::Info("The player has already reached the maximum level of : {}", row->skillName);
  }
}

void SkillTree::DegradeSkill(SkillId id) {
  const Skill* row = Find(id);
  if (!row) return;
  if (LevelOf(*row) > 0) {
    prefs::SetInt(row->skillName, LevelOf(*row) - 1);
  } else {
    console::Warning("The Skill Level Cannot Be Degrade than 0 : {}", row->skillName);
  }
}

void SkillTree::ResetSkill(SkillId id) {
  if (const Skill* row = Find(id)) prefs::SetInt(row->skillName, 0);
}

// The pointer leads into the table and is valid only until the table changes. Among rows with the
// same name, the first is found.
const Skill* SkillTree::Find(SkillId id) const {
  if (const int* index = std::get_if<int>(&id)) {
    return *index >= 0 && *index < GetTotalNumberOfSkill() ? &skill.at(*index) : nullptr;
  }
  const auto named = std::ranges::find(skill, std::get<std::string_view>(id), &Skill::skillName);
  return named != skill.end() ? &*named : nullptr;
}

void SkillTree::CheckAndSetInitialLevel() {
  for (int index = 0; index < GetTotalNumberOfSkill(); ++index) {
    const Skill& row = skill.at(index);
    // The local counter ends the loop even where UpgradeSkill refuses at the maximum level.
    for (int level = LevelOf(row); level < row.initialLevel; ++level) UpgradeSkill(index);
  }
}

}  // namespace quorin::gameplay
