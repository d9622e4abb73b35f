#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Taluvex {

/// The colliders of one figure, each with a rigid body.
using Colliders = std::vector<Ref<Collider>>;

/// What a ragdoll switch sets besides each collider's own switch and its body's kinematic flag.
struct RagdollSwitches {
  bool gravity = true;
  bool solidity = true;  ///< Limp colliders are solid, and the others triggers.
};

/// Hands the bodies over to physics, or takes them back.
void SwitchRagdoll(const Colliders& colliders, bool isLimp, RagdollSwitches switches = {});
/// The same, and the animator lets go of a limp figure.
void SwitchRagdoll(Animator& animator, const Colliders& colliders, bool isLimp,
                   RagdollSwitches switches = {});

/// The body of entry 0, which takes the pushes. Throws when the list is empty.
Rigidbody& LeadBody(const Colliders& colliders);

/// Adds `force` metres a second along the level part of `direction`, and always 1 upwards.
void Shove(Rigidbody& body, Vec3 direction, float force);

/// Gives each of the ragdoll's bodies the same push.
void PushEveryPart(const Colliders& colliders, Vec3 force, ForceMode mode);

}  // namespace Taluvex
