#pragma once

#include "platform/scene/component.h"
#include "services/monetization/ui_monetization_controller.h"

namespace quorin::gameplay::service {

/// Holds a game's two boosters and tells whether they are active. The first one made outlives scene changes.
class GlobalMonetizationStateController final : public Component {
 public:
  static inline Ref<GlobalMonetizationStateController> Instance;

  Ref<UIMonetizationController> earningBooster;
  Ref<UIMonetizationController> waterPowerBooster;

  /// Starts the loops of both boosters.
  void StartMonetization();
  void StopMonetization();

  bool IsCoinEarnBoostEnabled() const;
  bool IsWaterBoostEnabled() const;

  void OnCreate() override;
};

}  // namespace quorin::gameplay::service
