/*
 * Turns a frame's forward travel into one angle for all the wheels.
 */
#include "content/kit/props/vehicles/rolling_wheels.h"

#include "platform/math/scalar.h"

namespace kit {

void RollingWheels::OnLateFrame() {
  const Vec3 position = transform().Position();
  // The first frame has no last position, so it counts as no travel.
  const float travel = glm::dot(position - _lastPosition.value_or(position), transform().Forward());
  _lastPosition = position;
  _degrees = Repeat(_degrees + glm::degrees(travel / _radius), 360);
  for (const Ref<Transform>& wheel : _wheels) wheel->SetLocalRotation(Euler({_degrees, 0, 0}));
}

}  // namespace kit
