/*
 * Drags add to a velocity, and each late frame damps it and moves the target by what is left. Both
 * this and `Focus` end in `PlaceWithinRange`, which keeps the target inside its local bounds.
 */
#include "toolkit/input/map_pan_controller.h"

#include <algorithm>

#include "platform/engine/device.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"

namespace {

const Vec2 kReferenceScreen{900, 1800};

}  // namespace

void MapPanController::Focus(const Transform& tr) {
  // Set in world space first, so that the limits can then be applied to the local position that
  // results.
  dragTarget->SetPosition({tr.Position().x, dragTarget->Position().y, tr.Position().z});
  PlaceWithinRange(dragTarget->LocalPosition());
}

void MapPanController::onDrag(Vec2 dragAmount) {
  const Vec2 pushed = _velocity + dragMult * dragAmount * _resMult;
  // A negative `maxSpeed` counts as 0, which stops all panning.
  _velocity = ClampLength(Vec3(pushed, 0), std::max(maxSpeed, 0.f));
}

void MapPanController::OnFirstFrame() {
  _resMult = kReferenceScreen / Device::Current().screenSize;
  dragReporter->onDrag_Incremental.Add(this, &MapPanController::onDrag);
  _velocity = Vec2(0);
}

void MapPanController::OnLateFrame() {
  // At a rate of 10, a frame of 0.02 s keeps 0.8 of the speed. The clamp makes a frame over 0.1 s
  // stop the glide and not reverse it.
  _velocity *= 1 - Clamp01(timing::Delta() * dampRate);
  PlaceWithinRange(dragTarget->LocalPosition() + Vec3(_velocity.x, 0, _velocity.y));
}

void MapPanController::PlaceWithinRange(Vec3 localPosition) {
  const Vec2 held = glm::clamp(Vec2(localPosition.x, localPosition.z), -positionRange, positionRange);
  dragTarget->SetLocalPosition({held.x, localPosition.y, held.y});
}
