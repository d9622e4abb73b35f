/*
 * Moves the target by an offset from its starting position.
 */
#include "toolkit/behaviours/scroll_repeater.h"

#include "platform/engine/timing.h"

void ScrollRepeater::OnFirstFrame() {
  if (scrollTarget) _initialPosition = scrollTarget->Position();
}

void ScrollRepeater::OnFrame() {
  if (!scrollTarget) return;
  displacement += scrollVelocity * timing::Delta();
  const float overshoot = glm::length(displacement) - repeatLength;
  // Keeps the excess: at length 100, an offset of 100.5 becomes 0.5.
  if (overshoot > 0) displacement = Normalized(displacement) * overshoot;
  scrollTarget->SetPosition(_initialPosition + displacement);
}
