#pragma once

#include "game/triggers/on_trigger_event.h"

namespace ostaryn::toolset {

/// Raises an event once, the first time that anything enters its object's trigger.
class StuntmanEventTrigger final : public OnTriggerEvent {
 public:
  Event<> OnTriggerEnterEvent;

  void OnCreate() override;

 private:
  void OnTriggerEnterCallback(Collider& other) override;
  void OnTriggerExitCallback(Collider&) override {}

  bool _isTriggarable = false;
};

}  // namespace ostaryn::toolset
