#pragma once

#include <optional>
#include <string>
#include <utility>

#include "toolkit/storage/hard_data.h"

/// One row of the playing order. A bonus level is locked until it is unlocked, which is stored for good.
class BuildSceneData {
 public:
  bool enabled = false;
  bool isBonus = false;
  std::string id;

  BuildSceneData() = default;
  BuildSceneData(bool enabled, std::string id) : enabled(enabled), id(std::move(id)) {}

  std::string sceneName() const { return "Level" + id; }

  bool isBonusLocked() { return isBonus && BonusLock(true); }
  void UnlockBonusLevel() { BonusLock(false).SetValue(false); }

 private:
  VEKT::HardData<bool>& BonusLock(bool isLockedAtFirst) {
    return _bonusLockHD ? *_bonusLockHD : _bonusLockHD.emplace("BONUS_LOCKED_" + id, isLockedAtFirst);
  }

  std::optional<VEKT::HardData<bool>> _bonusLockHD;
};
