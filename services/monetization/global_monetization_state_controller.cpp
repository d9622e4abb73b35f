/*
 * Passes calls on to two booster controllers, so that other code can start, stop and query them
 * through one shared instance. It keeps no state of its own about them, and both references must
 * be set before a call.
 */
#include "services/monetization/global_monetization_state_controller.h"

#include "platform/scene/singleton.h"

namespace quorin::gameplay::service {

void GlobalMonetizationStateController::StartMonetization() {
  earningBooster->StartMonetizationController();
  waterPowerBooster->StartMonetizationController();
}

void GlobalMonetizationStateController::StopMonetization() {
  earningBooster->StopMonetizationController();
  waterPowerBooster->StopMonetizationController();
}

bool GlobalMonetizationStateController::IsCoinEarnBoostEnabled() const {
  return earningBooster->IsMonetizationActive();
}

bool GlobalMonetizationStateController::IsWaterBoostEnabled() const {
  return waterPowerBooster->IsMonetizationActive();
}

void GlobalMonetizationStateController::OnCreate() {
  KeepPersistentInstance(Instance, *this);
}

}  // namespace quorin::gameplay::service
