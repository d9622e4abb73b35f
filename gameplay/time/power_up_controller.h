#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/routine/solo_routine.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// One row of the power-up table. Times are seconds of game time.
struct PowerUp {
  std::string skillName;     ///< A label for the designer.
  bool isStackable = false;  ///< Taken again while active, it adds a whole duration in place of restarting.
  float durationOfPowerUp = 5;
  float warningBeforeEndTime = 0.1f;  ///< The share of the duration that is left when the warning comes.

  // Kept by the controller.
  bool IsPreWarningEventTriggered = false;
  float preEndTimeForPowerUp = 0;
  float remainingTimeForPowerUp = 0;
  std::function<void()> OnPowerUpEnd;
  std::function<void()> OnPreWarningForEndOfPowerUp;
};

/// Counts timed power-ups down, with a warning shortly before each one ends.
class PowerUpController final : public Component {
 public:
  using Callback = std::function<void()>;

  std::vector<PowerUp> powerUp;

  /// Logs an error when false, as does every operation that is given such an index.
  bool IsValidPowerUp(int index) const;
  bool IsPowerUpActive(int index) const;

  /// Starts, extends or restarts a power-up. The callbacks replace those of an earlier activation.
  void ActivePowerUp(int index, const Callback& onStart = {}, Callback onPreWarning = {},
                     Callback onEnd = {});
  /// Ends every power-up without calling back.
  void ResetPowerUp();

  void OnCreate() override;

 private:
  Routine CountDown();
  /// False when no power-up was active.
  bool Tick();

  int m_NumberOfPowerUp = 0;
  SoloRoutine _countDown;
};

}  // namespace quorin::gameplay
