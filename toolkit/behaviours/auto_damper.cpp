/*
 * On each physics step, scales down the velocities of bodies whose colliders `OverlapDetection`
 * lists; at 0.65, speed 10 becomes 6.5, then 4.225.
 */
#include "toolkit/behaviours/auto_damper.h"

#include "platform/physics/rigidbody.h"

void AutoDamper::OnFirstFrame() {
  if (!ovDetect) ovDetect = object().Get<OverlapDetection>();
}

void AutoDamper::OnPhysicsStep() {
  if (!shouldDamp) return;
  const auto damped = [this](Vec3 velocity) {
    constexpr float kStandstill = 0.00001f;
    return glm::length(velocity) < kStandstill ? kZero : velocity * retainRate;
  };
  for (const Ref<Collider>& collider : ovDetect->items) {
    // Destroyed colliders stay listed as dead handles, which test false here.
    const Ref<Rigidbody> body = collider ? collider->AttachedBody() : nullptr;
    if (!body) continue;
    body->SetVelocity(damped(body->Velocity()));
    if (shouldDampRotation) body->SetAngularVelocity(damped(body->AngularVelocity()));
  }
}
