/*
 * Keeps the player's choice as an integer preference and reads it afresh at every tap, so a change
 * counts from the next one.
 */
#include "gameplay/world/haptic_feedback_controller.h"

#include "platform/engine/device.h"
#include "platform/scene/singleton.h"
#include "platform/storage/prefs.h"

void HapticFeedbackController::OnCreate() {
  KeepPersistentInstance(Instance, *this);
}

bool HapticFeedbackController::IsHapticFeedbackEnabled() const {
  // A missing entry reads as 1, hence on; a stored value other than 1 means off.
  return prefs::GetInt(IS_HAPTIC_FEEDBACK_ENABLED, 1) == 1;
}

void HapticFeedbackController::EnableHapticFeedback() {
  prefs::SetInt(IS_HAPTIC_FEEDBACK_ENABLED, 1);
}

void HapticFeedbackController::DisableHapticFeedback() {
  prefs::SetInt(IS_HAPTIC_FEEDBACK_ENABLED, 0);
}

void HapticFeedbackController::TapVibrate() {
  if (IsHapticFeedbackEnabled()) Device::Current().vibrate();
}
