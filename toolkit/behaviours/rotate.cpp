/*
 * Adds a small local turn each frame, normalized so rounding errors do not build up.
 */
#include "toolkit/behaviours/rotate.h"

#include "platform/engine/timing.h"

void Rotate::OnFirstFrame() {
  _rotate = kForward * rotateSpeed;
}

void Rotate::OnFrame() {
  const Quat turn = Euler(_rotate * timing::SmoothDelta());
  transform().SetLocalRotation(glm::normalize(transform().LocalRotation() * turn));
}
