/*
 * Switches a figure between animation and physics, and pushes its bodies once they are limp. Each
 * collider needs an attached body, as none is checked for.
 */
#include "game/stunt/ragdoll.h"

namespace Taluvex {

void SwitchRagdoll(const Colliders& colliders, bool isLimp, RagdollSwitches switches) {
  for (const Ref<Collider>& collider : colliders) {
    collider->SetEnabled(isLimp);
    const Ref<Rigidbody> body = collider->AttachedBody();
    body->SetKinematic(!isLimp);
    if (switches.gravity) body->SetGravity(isLimp);
    if (switches.solidity) collider->SetTrigger(!isLimp);
  }
}

void SwitchRagdoll(Animator& animator, const Colliders& colliders, bool isLimp, RagdollSwitches switches) {
  // Switched before the bodies, so that the animator is already off when physics takes over the
  // pose.
  animator.SetEnabled(!isLimp);
  SwitchRagdoll(colliders, isLimp, switches);
}

Rigidbody& LeadBody(const Colliders& colliders) {
  return *colliders.at(0)->object().Get<Rigidbody>();
}

void Shove(Rigidbody& body, Vec3 direction, float force) {
  // The direction is not normalized: (0.6, 0.5, 0.8) with a force of 10 gives (6, 1, 8), whatever
  // the body's mass.
  body.AddForce({direction.x * force, 1, direction.z * force}, ForceMode::VelocityChange);
}

void PushEveryPart(const Colliders& colliders, Vec3 force, ForceMode mode) {
  for (const Ref<Collider>& collider : colliders) collider->AttachedBody()->AddForce(force, mode);
}

}  // namespace Taluvex
