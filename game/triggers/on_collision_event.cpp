/*
 * Subscribes both callbacks at creation, so a subclass that overrides `OnCreate` must call this
 * one to hear collisions.
 */
#include "game/triggers/on_collision_event.h"

void OnCollisionEvent::OnCreate() {
  const Ref<OnCollisionEventListener> listener = object().GetOrAdd<OnCollisionEventListener>();
  listener->OnCollisionEnterEvent.Add(this, &OnCollisionEvent::OnCollisionEnterCallback);
  listener->OnCollisionExitEvent.Add(this, &OnCollisionEvent::OnCollisionExitCallback);
}
