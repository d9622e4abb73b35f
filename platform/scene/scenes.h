#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

/// Changing scenes, and searching those that are open.
///
/// A change takes effect at the end of the frame. Asking for a scene that does not exist logs an error and
/// leaves the open ones as they are.
namespace scenes {

enum class Mode {
  Single,    ///< The scene replaces all open ones and becomes the active scene.
  Additive,  ///< It opens beside them.
};

/// A load that takes several frames and can be held back just before its scene opens.
///
/// A load that is held back when the last handle to it goes is given up, and its scene never opens.
struct AsyncLoad {
  static constexpr float kReady = 0.9f;

  bool allowActivation = true;
  float progress = 0;  ///< Rests at `kReady` while activation is held back; 1 when done.
  bool isDone = false;
};

Scene& Active();
/// The number of scenes that have a build index.
int Count();

void Load(int buildIndex);
void Load(std::string_view name, Mode mode = Mode::Single);
/// Null when there is no such scene.
std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name, Mode mode = Mode::Single);

/// Raised once a scene's objects are destroyed.
Event<const Scene&>& Unloaded();

/// Every active object, persistent ones too, oldest first.
std::vector<Ref<SceneObject>> ActiveObjects();

// Each search gives the oldest active match, or an empty handle.

Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindTagged(std::string_view tag);

template <class T>
Ref<T> Find() {
  for (const Ref<SceneObject>& object : ActiveObjects()) {
    if (const Ref<T> found = object->Get<T>()) return found;
  }
  return {};
}

/// The `T` of every active object that has one.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const Ref<SceneObject>& object : ActiveObjects()) {
    if (const Ref<T> found = object->Get<T>()) all.push_back(found);
  }
  return all;
}

}  // namespace scenes
