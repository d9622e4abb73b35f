#pragma once

#include "platform/scene/scene_object.h"

/// A script that goes along when its object is duplicated.
class IDuplicable {
 public:
  /// Adds a component with the same settings to `copy`.
  virtual void DuplicateOnto(SceneObject& copy) const = 0;

 protected:
  ~IDuplicable() = default;
};

/// A top-level copy of an object and its children as they are now, with their meshes, colliders and bodies.
/// Other components are copied only if they are `IDuplicable`; a `Template` is the way to copy anything.
Ref<SceneObject> Duplicate(const SceneObject& original);
