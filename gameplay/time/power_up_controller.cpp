/*
 * Counts a table of timers down in one shared routine. Activating a row sets its time and
 * callbacks and starts the routine if it is idle; the routine stops after a tick that finds no
 * active row. OnCreate must run first, as it sets the count that indexes are checked against.
 */
#include "gameplay/time/power_up_controller.h"

#include <algorithm>
#include <utility>

#include "gameplay/time/tick.h"
#include "platform/engine/console.h"

namespace quorin::gameplay {
namespace {

/// Clears the callback first, as it may activate its power-up again.
void CallOnce(std::function<void()>& callback) {
  if (callback) console::Guarded(std::exchange(callback, nullptr));
}

}  // namespace

bool PowerUpController::IsValidPowerUp(int index) const {
  const bool isValid = index >= 0 && index < m_NumberOfPowerUp;
  if (!isValid) console::Error("Invalid PowerUp Index");
  return isValid;
}

bool PowerUpController::IsPowerUpActive(int index) const {
  return IsValidPowerUp(index) && powerUp.at(index).remainingTimeForPowerUp > 0;
}

void PowerUpController::ActivePowerUp(int index, const Callback& onStart, Callback onPreWarning,
                                      Callback onEnd) {
  if (!IsValidPowerUp(index)) return;
  // Runs before the row changes, so it still sees the time left from an earlier activation.
  if (onStart) onStart();

  PowerUp& row = powerUp.at(index);
  row.IsPreWarningEventTriggered = false;
  row.OnPreWarningForEndOfPowerUp = std::move(onPreWarning);
  row.OnPowerUpEnd = std::move(onEnd);
  // With a duration of 5 and 2 seconds left, a stackable row gets 7, and another gets 5.
  row.remainingTimeForPowerUp = row.durationOfPowerUp + (row.isStackable ? row.remainingTimeForPowerUp : 0);
  _countDown.StartIfIdle(*this, CountDown());
}

void PowerUpController::ResetPowerUp() {
  for (PowerUp& row : powerUp) row.remainingTimeForPowerUp = 0;
}

void PowerUpController::OnCreate() {
  m_NumberOfPowerUp = static_cast<int>(powerUp.size());
  for (PowerUp& row : powerUp) row.preEndTimeForPowerUp = row.warningBeforeEndTime * row.durationOfPowerUp;
}

Routine PowerUpController::CountDown() {
  while (Tick()) co_await Seconds(kTick);
}

bool PowerUpController::Tick() {
  bool wasAnyActive = false;
  for (int index = 0; index < m_NumberOfPowerUp; ++index) {
    PowerUp& row = powerUp.at(index);
    if (row.remainingTimeForPowerUp <= 0) continue;
    wasAnyActive = true;

    if (!row.IsPreWarningEventTriggered && row.remainingTimeForPowerUp <= row.preEndTimeForPowerUp) {
      row.IsPreWarningEventTriggered = true;
      CallOnce(row.OnPreWarningForEndOfPowerUp);
    }
    // The limit makes the end exactly 0, which the next test relies on.
    row.remainingTimeForPowerUp = std::max(row.remainingTimeForPowerUp - kTick, 0.f);
    if (row.remainingTimeForPowerUp == 0) CallOnce(row.OnPowerUpEnd);
  }
  // Still true on the tick that ends the last row, so a row that its end callback activates is
  // counted down too.
  return wasAnyActive;
}

}  // namespace quorin::gameplay
