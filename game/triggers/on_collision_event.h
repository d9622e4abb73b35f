#pragma once

#include "platform/engine/event.h"
#include "platform/physics/collider.h"

/// Turns the collision notices of its object into events.
class OnCollisionEventListener final : public Component {
 public:
  Event<const Collision&> OnCollisionEnterEvent;
  Event<const Collision&> OnCollisionExitEvent;

  void OnCollisionEnter(const Collision& collision) override { OnCollisionEnterEvent.Raise(collision); }
  void OnCollisionExit(const Collision& collision) override { OnCollisionExitEvent.Raise(collision); }
};

/// The base of a component that answers its object's `OnCollisionEventListener`, which it adds if need be.
class OnCollisionEvent : public Component {
 public:
  void OnCreate() override;

 protected:
  virtual void OnCollisionEnterCallback(const Collision& collision) = 0;
  virtual void OnCollisionExitCallback(const Collision& collision) = 0;
};
