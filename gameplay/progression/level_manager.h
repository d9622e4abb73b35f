#pragma once

#include "gameplay/progression/level_info_container.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// The stored level counter, which counts from 0 and wraps around.
class LevelManager final : public Component {
 public:
  static constexpr const char* PP_LEVEL_TRACKER = "PP_LEVEL_TRACKER";

  Ref<LevelInfoContainer> levelInfoContainer;
  int maxLevel = 1;  ///< The number of levels.

  // The ranges and curves from which a designer fills the container.
  glm::ivec2 numberOfColorGun{0};
  Curve curveForNumberOfColorGun;
  glm::ivec2 durationOfEachRound{0};
  Curve curveForDurationOfEachRound;

  int GetCurrentLevel() const;
  /// The level as a share of `maxLevel`.
  float GetLevelProgression() const;
  bool IsValidLevel(int level) const { return level >= 0 && level < maxLevel; }

  /// Any step past the last level leads to level 0.
  void IncreaseLevel(int increment = 1);
  /// Any step below level 0 leads to the last level.
  void DecreaseLevel(int decrement = 1);
  void ResetLevel();

  int GetNumberOfColorGunForCurrentLevel() const;
  float GetDurationOfEachRoundForCurrentLevel() const;
};

}  // namespace quorin::gameplay
