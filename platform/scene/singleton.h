#pragma once

#include "platform/scene/component.h"

/// Makes `self` the `instance` unless another one is alive, in which case it destroys `self`'s object.
/// True when `self` is the instance.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
  if (!instance) instance = self;
  if (instance.Get() != &self) self.object().Destroy();
  return instance.Get() == &self;
}

/// As `KeepFirstInstance`, and the instance outlives scene changes.
template <class T>
bool KeepPersistentInstance(Ref<T>& instance, T& self) {
  const bool isInstance = KeepFirstInstance(instance, self);
  if (isInstance) self.object().MakePersistent();
  return isInstance;
}

/// Unless `instance` is alive, puts a new one on a persistent object of that name.
template <class T>
void CreatePersistentInstance(Ref<T>& instance, std::string objectName) {
  if (instance) return;
  instance = SceneObject::Create(std::move(objectName))->Add<T>();
  instance->object().MakePersistent();
}
