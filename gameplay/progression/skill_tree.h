#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/component.h"

namespace quorin::gameplay {

/// One upgradable skill.
struct Skill {
  std::string skillName;  ///< Also the preferences key of its level.
  int initialLevel = 0;
  int maximumLevel = 0;

  float stateBaseValue = 0;       ///< The stat at level 0.
  float stateIncreaseFactor = 0;  ///< Its growth with each level, as a share.
  /// The stat compounds and the cost follows a power law; otherwise they are linear and geometric.
  bool stateIncreaseByPercentage = false;

  double baseCostValue = 1;  ///< The cost of the first upgrade.
  float costIncreasedFactor = 0;
};

/// A table of skills, their stored levels, and the stats and upgrade costs that follow from these.
///
/// Asked about a skill that it does not have, it answers -1 or false, and changes nothing.
class SkillTree final : public Component {
 public:
  /// A skill's index in the table, or its name.
  using SkillId = std::variant<int, std::string_view>;

  std::vector<Skill> skill;

  int GetTotalNumberOfSkill() const { return static_cast<int>(skill.size()); }
  /// "Invalid SkillIndex" when there is no such skill.
  std::string GetSkillName(int index) const;

  int GetCurrentLevelOfSkill(SkillId id) const;
  int GetMaximumLevelOfSkill(SkillId id) const;
  float GetBaseValueOfSkill(SkillId id) const;
  float GetIncraseFactorOfSkill(SkillId id) const;
  bool IsIncreaseByPercentage(SkillId id) const;
  /// The level as a share of the maximum.
  float GetUpgradeProgression(SkillId id) const;

  float GetCurrentStatOfSkill(SkillId id) const;
  /// -1 from the maximum level on.
  float GetStatOfLevelAtSkill(SkillId id, int skillLevel) const;
  /// -1 once `maximumLevel` upgrades have been bought; 0 below the initial level, and for a bad index.
  double GetUpgradeCostForNextLevel(SkillId id) const;

  void UpgradeSkill(SkillId id);
  void DegradeSkill(SkillId id);
  /// Back to level 0, until the next tree that is created raises it to its initial level.
  void ResetSkill(SkillId id);

  void OnCreate() override { CheckAndSetInitialLevel(); }

 private:
  const Skill* Find(SkillId id) const;
  void CheckAndSetInitialLevel();
};

}  // namespace quorin::gameplay
