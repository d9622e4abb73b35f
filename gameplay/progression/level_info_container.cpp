/*
 * Looks up design values by level, with each getter passing a shared range check before it touches
 * the table.
 */
#include "gameplay/progression/level_info_container.h"

#include "platform/engine/console.h"

namespace quorin::gameplay {

bool LevelInfoContainer::IsValidLevel(int level) const {
  // The signed size keeps this comparison signed; an empty table rejects every level.
  const bool isValid = level >= 0 && level < std::ssize(levelInfos);
  if (!isValid) console::Error("Invalid Level Index : {}", level);
  return isValid;
}

int LevelInfoContainer::GetNumberOfColorGun(int level) const {
  return IsValidLevel(level) ? levelInfos.at(level).numberOfColorGun : -1;
}

float LevelInfoContainer::GetDurationOfEachRound(int level) const {
  return IsValidLevel(level) ? levelInfos.at(level).durationOfEachRound : -1;
}

}  // namespace quorin::gameplay
