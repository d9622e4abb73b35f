/*
 * Reuses a listener that the object already has, so several such components can share it; an
 * overriding `OnCreate` must call this one.
 */
#include "game/triggers/on_trigger_event.h"

void OnTriggerEvent::OnCreate() {
  const Ref<OnTriggerEventListener> listener = object().GetOrAdd<OnTriggerEventListener>();
  listener->OnTriggerEnterEvent.Add(this, &OnTriggerEvent::OnTriggerEnterCallback);
  listener->OnTriggerExitEvent.Add(this, &OnTriggerEvent::OnTriggerExitCallback);
}
