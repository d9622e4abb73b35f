/*
 * Two independent latches let one entry and one exit through for the component's life, so the exit
 * may come from another object than the entry.
 */
#include "game/triggers/generic_trigger.h"

#include <utility>

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

namespace Taluvex {

void GenericTrigger::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so an object with another tag leaves the latch unset for the right
  // one.
  if (other.object().tag != comparisonTag || std::exchange(_isTriggerEnterFired, true)) return;
  console::Info("{}_TRIGGER_ENTERED_", other.object().name);
  isCollided = true;
  onTriggerEnterCallback.Raise(other.object());
  if (isParticleApplicable) SpawnHitParticles(other.ClosestPoint(transform().Position()));
}

void GenericTrigger::OnTriggerExit(Collider& other) {
  if (other.object().tag != comparisonTag || std::exchange(_isTriggerExitFired, true)) return;
  onTriggerExitCallback.Raise(other.object());
}

void GenericTrigger::SpawnHitParticles(Vec3 position) const {
  for (const Ref<Template>& prefab : hitParticlePrefab) {
    const Ref<ParticleSystem> particles = prefab->Instantiate(position)->Get<ParticleSystem>();
    // A system that already plays on creation is not started again.
    if (particles && !particles->IsPlaying()) particles->Play();
  }
}

}  // namespace Taluvex
