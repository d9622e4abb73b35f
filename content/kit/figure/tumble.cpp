/*
 * Gives each body of the ragdoll the velocity that its place on one rigid, spinning whole would
 * have.
 */
#include "content/kit/figure/tumble.h"

#include "platform/physics/rigidbody.h"

namespace kit {

void Tumble(const Figure& figure, Vec3 velocity, Vec3 spin) {
  const Vec3 hips = figure.bones[HumanBone::Hips]->Position();
  for (const Ref<Collider>& collider : figure.colliders) {
    Rigidbody& body = *collider->AttachedBody();
    // The cross product grows with the distance from the hips. `VelocityChange` ignores mass, so
    // light feet and heavy hips keep together.
    body.AddForce(velocity + glm::cross(spin, body.transform().Position() - hips), ForceMode::VelocityChange);
    body.AddTorque(spin, ForceMode::VelocityChange);
  }
}

}  // namespace kit
