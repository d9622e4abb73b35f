#pragma once

#include <memory>

#include "platform/scene/scene_object.h"

class Collider;
class Routine;
class RoutineHandle;
struct Collision;

/// A piece of behaviour on a scene object. The engine owns it and calls its `On…` operations.
class Component : public Referable {
 public:
  /// Neither is known yet in the constructor.
  SceneObject& object() const { return *_object; }
  Transform& transform() const { return _object->transform(); }

  /// The component's own switch.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// True between `OnEnable` and `OnDisable`: created, enabled, and on an active object.
  bool IsLive() const { return _isLive; }

  /// Removes this one component at the end of the frame.
  void Destroy();

  /// Runs `routine` up to its first wait, and on from there until it ends, the object is deactivated or the
  /// component is destroyed. On an inactive object it logs an error instead.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { _routineOwner.reset(); }

  /// Components with a lower value are called earlier in each phase. It must not change.
  virtual int Order() const { return 0; }

  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run. Whatever dies in the same frame can still be followed.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  enum class Stage : unsigned char { BeingBuilt, Built, Created, Started, Destroyed };

  /// Makes the life-cycle calls that the switches now ask for.
  void Settle();
  void Finish();
  bool IsDoomed() const { return _isDoomed || _object->IsDoomed(); }

  Stage _stage = Stage::BeingBuilt;
  bool _isEnabled = true;
  bool _isLive = false;
  bool _isDoomed = false;
  SceneObject* _object = nullptr;
  std::unique_ptr<Referable> _routineOwner;  ///< Its death is what stops the routines.
  detail::RecurringCalls _calls{};
};
