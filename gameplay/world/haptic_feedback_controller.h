#pragma once

#include "platform/scene/component.h"

/// Vibrates the device, unless the player has switched that off. The switch is stored, and is on at first.
/// The first controller made outlives scene changes.
class HapticFeedbackController final : public Component {
 public:
  static constexpr const char* IS_HAPTIC_FEEDBACK_ENABLED = "IS_HAPTIC_FEEDBACK_ENABLED";

  static inline Ref<HapticFeedbackController> Instance;

  bool IsHapticFeedbackEnabled() const;
  void EnableHapticFeedback();
  void DisableHapticFeedback();

  /// The device's default vibration.
  void TapVibrate();

  // The device has no other kind of vibration, so these are without effect.

  void TapPeekVibrate() {}
  void TapPopVibrate() {}
  void TapNopeVibrate() {}
  void TapVibrateCustom() {}
  void TapVibratePattern() {}
  void TapCancelVibrate() {}

  void OnCreate() override;
};
