/*
 * Turns the object by frame time, normalizing so rounding errors cannot build up.
 */
#include "toolkit/behaviours/spin_controller.h"

#include "platform/engine/timing.h"

void SpinController::OnFrame() {
  transform().SetLocalRotation(
      glm::normalize(transform().LocalRotation() * Euler(spinRate * timing::Delta())));
}
