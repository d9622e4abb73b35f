/*
 * Keeps the current level in the preferences store and reads it afresh on each call, so the
 * component holds no copy that could go stale.
 */
#include "gameplay/progression/level_manager.h"

#include "platform/math/scalar.h"
#include "platform/storage/prefs.h"

namespace quorin::gameplay {

int LevelManager::GetCurrentLevel() const {
  return prefs::GetInt(PP_LEVEL_TRACKER);
}

float LevelManager::GetLevelProgression() const {
  return static_cast<float>(GetCurrentLevel()) / static_cast<float>(maxLevel);
}

void LevelManager::IncreaseLevel(int increment) {
  const int level = SaturatingAdd(GetCurrentLevel(), increment);
  // Excess steps are dropped, not carried over: with maxLevel 10, level 8 plus 5 stores 0, not 3.
  prefs::SetInt(PP_LEVEL_TRACKER, level < maxLevel ? level : 0);
}

void LevelManager::DecreaseLevel(int decrement) {
  // Subtracting as double avoids integer overflow for an extreme decrement.
  const int level = ToInt(static_cast<double>(GetCurrentLevel()) - decrement);
  prefs::SetInt(PP_LEVEL_TRACKER, level >= 0 ? level : maxLevel - 1);
}

void LevelManager::ResetLevel() {
  prefs::SetInt(PP_LEVEL_TRACKER, 0);
}

int LevelManager::GetNumberOfColorGunForCurrentLevel() const {
  return levelInfoContainer->GetNumberOfColorGun(GetCurrentLevel());
}

float LevelManager::GetDurationOfEachRoundForCurrentLevel() const {
  return levelInfoContainer->GetDurationOfEachRound(GetCurrentLevel());
}

}  // namespace quorin::gameplay
