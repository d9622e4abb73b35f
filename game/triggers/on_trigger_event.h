#pragma once

#include "platform/engine/event.h"
#include "platform/physics/collider.h"

/// Turns the trigger notices of its object into events.
class OnTriggerEventListener final : public Component {
 public:
  Event<Collider&> OnTriggerEnterEvent;
  Event<Collider&> OnTriggerExitEvent;

  void OnTriggerEnter(Collider& other) override { OnTriggerEnterEvent.Raise(other); }
  void OnTriggerExit(Collider& other) override { OnTriggerExitEvent.Raise(other); }
};

/// The base of a component that answers its object's `OnTriggerEventListener`, which it adds if need be.
class OnTriggerEvent : public Component {
 public:
  void OnCreate() override;

 protected:
  virtual void OnTriggerEnterCallback(Collider& other) = 0;
  virtual void OnTriggerExitCallback(Collider& other) = 0;
};
