#pragma once

#include <vector>

#include "platform/assets/asset.h"

namespace quorin::gameplay {

struct LevelInfo {
  int numberOfColorGun = 0;
  float durationOfEachRound = 0;  ///< Seconds.
};

/// The design values of each level, from level 0. A level that it lacks logs an error and gives -1.
class LevelInfoContainer final : public Asset {
 public:
  std::vector<LevelInfo> levelInfos;

  bool IsValidLevel(int level) const;
  int GetNumberOfColorGun(int level) const;
  float GetDurationOfEachRound(int level) const;
};

}  // namespace quorin::gameplay
