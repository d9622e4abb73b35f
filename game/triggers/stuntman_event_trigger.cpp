/*
 * Subscribes through the base `OnCreate`, then arms a latch that the first entry, whatever its
 * tag, uses up.
 */
#include "game/triggers/stuntman_event_trigger.h"

namespace ostaryn::toolset {

void StuntmanEventTrigger::OnCreate() {
  OnTriggerEvent::OnCreate();
  _isTriggarable = true;
}

void StuntmanEventTrigger::OnTriggerEnterCallback(Collider&) {
  if (!_isTriggarable) return;
  OnTriggerEnterEvent.Raise();
  _isTriggarable = false;
}

}  // namespace ostaryn::toolset
